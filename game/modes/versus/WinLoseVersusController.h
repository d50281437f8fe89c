#pragma once
// The versus result screen of the fight scene. At the player's first
// knock-out it offers a revive for one rewarded advertisement, on a 4 s bar
// (not without an advertisement loaded, not after the clock's time-out
// hit); a loss shows the lose panel (replay, quit); a win shows the
// difficulty's reward, offers to triple it for one advertisement before a
// bar of 1.5 runs down by the fixed time step, and the claim pays it into
// the wallet (saved at once, once per fight scene) and returns home to the
// versus screen. An advertisement that could not be shown leaves the
// reward single. The revive is cleared at each versus fight's start.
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
struct RewardMode;

// Takes the fight manager's WinLoseVersus slot on its first frame.
class WinLoseVersusController : public ResultScreen {
public:
    static constexpr float ReviveTime = 4.0f;
    static constexpr float OfferBar = 1.5f;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgRevive = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::GameObject* btnWatchAdsDoubleResource = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::ParticleSystem* parWin = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isWatchVideoGetResource = false;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    bool isClickAdsOrNot = false;
    engine::CanvasGroup* cgButtonWatchVideo = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;
    engine::GameObject* objFireWork = nullptr;

    void ShowFirstDie() override;
    void ShowWin() override;
    void ShowLose() override;
    void WatchAdsRewapwnHp();
    void WatchAdsIncreaseResource();
    // Buttons.
    void ShowAdRevive();
    void ClickBtnNoRevive();
    void ShowAdsIncreaseResource();
    void ClickClaim();
    void ReplayClick();
    void QuitVersus();

    bool IsClaimed() const { return claimed_; }
    // Frames the triple offer's bar ran before the no-thanks button showed.
    int offerFrames = 0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IEWaitAds();
    // The reward row of the versus difficulty, or null when the table has none.
    static const RewardMode* Reward();

    bool claimed_ = false;
    bool left_ = false;  // replay or quit pressed
    bool loseShown_ = false;
    engine::RoutineHandle reviveWait_;
};
