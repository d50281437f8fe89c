#pragma once
// The fight manager of the "GamePlay" scene: creates both fighters from their
// templates for the current fight mode, plays the start sequence, runs the
// 210-second clock, hands the result to the mode's result screen and offers
// the story replay, the tutorial's real fight, the knock-out banner, the
// not-enough-mana notice and the quit from the pause menu.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/FightMode.h"
#include "game/core/slots/ResultScreen.h"

namespace engine {
class CameraCinematic;
class Image;
class Text;
}  // namespace engine

class PlayerUIInfor;
class TutorialPhase;

class GameManager : public engine::Component, public ResultScreenSlots {
public:
    static constexpr float StartWait = 2.2f;
    static constexpr float FightLength = 210.0f;
    static constexpr float ClockStep = 1.0f;
    static constexpr float TimeOutDamage = 1000.0f;
    static constexpr float StoryTimeMission = 30.0f;
    static constexpr float StoryHealthMission = 0.5f;
    static constexpr float TutorialFightWait = 2.4f;
    static constexpr float NoticeFlash = 0.3f;
    static constexpr int NoticeLoops = 3;
    static constexpr float FollowWeightPlayer = 1.0f;
    static constexpr float FollowWeightNpc = 0.7f;
    static constexpr int PlayerOfModeNone = 18;  // GokiSSJ3

    // ---- Fields, in declared order --------------------------------------------
    static engine::Weak<GameManager> THIS;
    engine::Weak<engine::GameObject> objLockController;  // the control-lock overlay
    engine::Vector3 startTranformPlayer{};
    engine::Vector3 startTranformNpc{};
    engine::Weak<engine::GameObject> objNpcTutorial;  // the tutorial opponent, copied once
    engine::Weak<TutorialPhase> controllerPhaseTutorial;
    engine::Weak<engine::Image> imgAvaPlayer;
    engine::Weak<engine::Image> imgAvaNpc;
    engine::Weak<engine::GameObject> objPlayer;
    engine::Weak<engine::GameObject> objNPC;
    // WinLoseVersus, WinLoseStory, WinLoseTourament, WinLoseTutorial (ResultScreenSlots).
    engine::Weak<engine::CameraCinematic> sceneCinematic;  // switched off until the start
    engine::Weak<PlayerUIInfor> playerUIInfor;
    engine::Weak<engine::GameObject> skeletonStartGame;  // start animation ("animation")
    engine::Weak<engine::GameObject> skeletonKo_Effect;  // knock-out banner ("animation")
    float timeEndInRound = 0;
    float healthPlayerStart = 0;
    engine::Weak<engine::Text> txtPlayerName;
    engine::Weak<engine::Text> txtNpcName;
    engine::Weak<engine::Text> txtTime;
    engine::RoutineHandle corountineTime;
    std::string stringBuilder;
    engine::WaitAwaiter waitOneSec{};
    bool isEndgame = false;
    int idPlayer = 0;
    engine::Weak<engine::GameObject> objSkeletonTranformPlayer;
    engine::Weak<engine::GameObject> objSkeletonTranformNPC;
    ElementDataCharacter elementDataPlayer;
    ElementDataCharacter elementDataNpc;
    engine::Color startColorText{1, 1, 1, 0};
    engine::Weak<engine::Text> txtNotEnoughMana;

    // ---- Operations -------------------------------------------------------------
    // The set-up sequence (creation, story replay).
    engine::Routine IeStartTime();
    // The start sequence: 2.2 s, fighters released, music, clock.
    void StartGame();
    void RealStartGame() { StartGame(); }
    // The story dialogue's close: start animation, sound, start sequence.
    void StartStoryGame();
    // The clock: one step per second of scaled time from `time`.
    engine::Routine IeShowTime(float time);
    // Result hand-off, by the current fight mode.
    void GameWin();
    void GameLose();
    void StoryShowEndConversation();
    void LoadScenePlay();
    void ReplayStoryMode();
    void ShowFightTutorial();
    void ShowKoEffect();
    void ShowNotEnoughMana();
    void QuitGame();
    void CinematicFinish();

    // "{0:0}:{1:00}" of the whole minutes and remaining seconds of `time`.
    static std::string ClockText(float time);
    // The current fight mode (None without a fight-mode manager).
    static FightMode Mode();

    // Results handed over (or fights quit) since the program started (headless runs).
    static inline int resultsDispatched = 0;
    // Whether the set-up could not create a fighter (a missing template).
    bool setUpFailed = false;
    // Plays of the start animation and of the knock-out banner (tests, trace).
    int startAnimationPlays = 0;
    int koEffectPlays = 0;

    void Awake() override;

private:
    engine::Routine StartGameSequence();
    engine::Routine IeWaitShowFight();
    void ShowStartAnimation();
    void HideStartAnimation();
    void SetTargets();
    void OnPlayerCreated(engine::GameObject* created, const std::string& key);
    void OnNpcCreated(engine::GameObject* created, const std::string& key);
    void SetClockText(float time);
    void DispatchTrace(std::string_view result, std::string_view call);

    bool destroyedAtCreation_ = false;
    int setUpGeneration_ = 0;  // completions of an older set-up are dropped
    int64_t startAnimationFrame_ = -1;
    engine::RoutineHandle setUp_;
    engine::RoutineHandle startSequence_;
};
