#pragma once
// The story result screen of the fight scene. At the player's first
// knock-out it offers a revive for a rewarded advertisement (once per fight
// scene, for 4 s); at the final defeat it shows the lose panel; at a win it
// records stars and progress, reveals the map's reward fighter after the
// map's last level, pays the level's coins and gems (first-win pair when
// the level had never been won as the scene began, else the repeat pair;
// tripled for an advertisement) and offers Next, Replay and Home.
//
// The reward is paid once: by the decline control, the paid triple
// advertisement, an advertisement that could not be shown or closed without
// paying (the single reward), or any result button pressed before payment.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/slots/ResultScreen.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine
class ComingSoonStory;
class PopupUnlockInStory;

// Takes the fight manager's WinLoseStory slot on its first frame.
class WinLoseStory : public ResultScreen {
public:
    static constexpr float ReviveTime = 4.0f;
    static constexpr float OfferBar = 1.5f;
    static constexpr float StarStartWait = 0.3f;
    static constexpr float StarStep = 0.2f;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgRevive = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    std::string sprStarOn;
    std::array<engine::SkeletonGraphic*, 3> skeletonStars{};
    std::array<engine::Image*, 3> imgStars{};
    engine::GameObject* objWatchAdsX3Resource = nullptr;
    engine::GameObject* objResultStory = nullptr;
    engine::GameObject* objNextButton = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::ParticleSystem* parWin = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isClickAdsOrNot = false;
    bool isShowFirstDie = false;
    engine::GameObject* objRewardGold = nullptr;
    engine::GameObject* objRewardGem = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;
    engine::Text* txtRewardGolds = nullptr;
    engine::Text* txtRewardGems = nullptr;
    int totalGold = 0;
    int totalGems = 0;
    std::vector<int> listMission;
    engine::GameObject* objFireWork = nullptr;
    engine::GameObject* objRewardCharacter = nullptr;
    engine::Image* imgRewardCharacter = nullptr;
    PopupUnlockInStory* popupUnlockCharacter = nullptr;
    bool isGetNewCharacter = false;
    int indexCharacterGet = 0;
    bool isFirstWin = false;
    ComingSoonStory* comingSoon = nullptr;
    bool isClick = false;

    // Called by the fight manager.
    void ShowFirstDie() override;
    void ShowWin(const std::vector<int>& flags) override;
    // Advertisement rewards.
    void WatchAdsRewapwnHp();
    void WatchAdsIncreaseResource();
    // Buttons.
    void ShowAdRevive();
    void ClickBtnNoRevive();
    void ReplayClick();
    void ClickShowAdsLoseReplay() { ReplayClick(); }
    void QuitVersus();
    void ShowAdsIncreaseResource();
    void ClickNothank();
    void NextStory();
    void ReplayStory();
    void HomeStory();
    void NextEndMap();
    void GetNewCharacter();
    void ClosePopup();

    void ShowLose() override;
    void WinNotHaveCharacter();
    void CaculatorReward();

    bool IsPaid() const { return paid_; }
    // The stars lit by the last win's animation (tests, trace).
    int starsPlayed = 0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowStar(std::vector<int> flags);
    engine::Routine IEWaitAds();
    void PayOnce();

    bool paid_ = false;
    bool tripleAsked_ = false;
    engine::RoutineHandle reviveWait_;
};
