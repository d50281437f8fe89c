#pragma once
// The tournament's death handling in the fight scene. At the player's first
// fall it offers a revive for one rewarded advertisement, on a bar of 4 s of
// scaled time (no offer without an advertisement loaded or after the
// clock's time-out hit); a declined, timed-out or second fall records the
// loss on the tournament record, once per fight, and returns home.
#include "engine/core/Routine.h"
#include "game/core/slots/ResultScreen.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// Takes the fight manager's WinLoseTourament slot on its first frame.
class WinLoseTourament : public ResultScreen {
public:
    static constexpr float ReviveTime = 4.0f;

    engine::CanvasGroup* cgRevive = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isClickAdsOrNot = false;
    bool isShowFirstDie = false;

    void ShowFirstDie() override;
    void ShowAdRevive();
    void ClickBtnNoRevive();
    void WatchAdsRewapwnHp();

    bool LossRecorded() const { return lossRecorded_; }

    void Start() override;
    void OnDestroy() override;

private:
    // The loss on the record (once per fight) and back home.
    void Lose();

    bool lossRecorded_ = false;
};
