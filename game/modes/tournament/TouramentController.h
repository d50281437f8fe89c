#pragma once
// The tournament bracket of the home scene ("TouramentUIPanel"). Every open
// draws the stored bracket anew: the round of sixteen's avatars, the later
// levels as decided so far, the round's title, and builds the round the
// player is about to play when it has not been built (after a loss every
// later round at once). A finished bracket shows the end: the champion,
// "YOUWIN" or "YOULOSE", the play button's "Replay" skin.
//
// The end's one-time steps (analytics, rating counter, achievement 2) run
// only when the bracket first shows the end (`isStateTourament` still 0);
// the champion's popup opens while its reward has not been claimed.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Math.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class SkeletonGraphic;
}  // namespace engine
class Effect_Tourament;
class PopupRewardTourament;

class TouramentController : public PanelBase {
public:
    static constexpr engine::Color White{1, 1, 1, 1};
    static constexpr engine::Color Grey{0.45f, 0.45f, 0.45f, 1};
    static constexpr engine::Color Green{0.2f, 0.85f, 0.3f, 1};
    static constexpr engine::Color Red{0.9f, 0.2f, 0.2f, 1};
    // Slots per level: round of sixteen, quarter-final field, semi-final field, finalists.
    static constexpr std::array<int, 4> LevelSlots{16, 8, 4, 2};
    static constexpr std::array<const char*, 5> RoundTerms{"ROUND1_16", "QUARTERFINAL", "SEMIFINAL", "GRANDFINAL", "END"};

    // Avatar slots and their lines by level (0 round of sixteen .. 3 finalists).
    std::array<std::vector<engine::Image*>, 4> imgLevels;
    std::array<std::vector<engine::Image*>, 4> objLines;
    std::string sprAnonymousLeft;
    std::string sprAnonymousRight;
    engine::Image* imgWinLose = nullptr;
    std::array<std::string, 2> sprWinLose;
    engine::LocalizedText* lcWinLose = nullptr;
    engine::GameObject* objWinLoseHeader = nullptr;
    engine::LocalizedText* lcRound = nullptr;
    engine::GameObject* objTxtRound = nullptr;
    engine::GameObject* objBtnnewTournament = nullptr;
    engine::Image* imgChampionWin = nullptr;
    PopupRewardTourament* popUpReward = nullptr;
    PanelBase* chooseFightCharacter = nullptr;
    Effect_Tourament* effect_Tourament = nullptr;
    engine::SkeletonGraphic* skeletonGraphicsBtnPlay = nullptr;
    engine::LocalizedText* lcBtnPlay = nullptr;  // the play button's label, named as its skin
    PanelBase* cgWarningNewTournament = nullptr;

    void FirstOpenPanel() override;
    void OnBackClick() override { BackClickTourament(); }

    void SetUI();
    void ChangeDifficult();
    void BackClickTourament();
    void ButtonPlay();
    void ClickNewTourament();

    // The play button's skin ("Fight" or "Replay").
    const std::string& PlaySkin() const { return playSkin_; }

private:
    void ShowCurrentCase();
    void SetUpUIWhenWinLose(bool isWin);
    void LoseTouramentUI();
    void SetUpInforWin();
    void SetUpInforLose();
    // Each slot of a level shows its list's fighter; a loser goes grey, the others show their line.
    void MarkLevel(int level);
    void PutAvatars(int level);
    // The finalists marked, the champion's line coloured and its picture set.
    void MarkChampion(engine::Color line);
    void ShowEnd(int which);
    void SetPlaySkin(const char* skin);
    engine::Routine WaitShowReplay();

    std::string playSkin_ = "Fight";
};
