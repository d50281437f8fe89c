#pragma once
// The lucky spin panel. A turn is free every 2 hours (stamp in the user
// record), costs 300 coins, or follows a rewarded advertisement; a 10-spin
// for 50 gems draws ten results at once. Results wait in the result popup
// (PopupRewardSpinController) and are paid once, by its claim or once the
// panel is left. Slice 7 wins
// the ladder fighter at "IndexRotateCharacterSpin" (at most once until the
// ladder moves), or 12 gems once the ladder fighter is owned. Every turn
// counts towards the fighter claimed after its collection entry's
// valueUnlock turns.
//
// The wheel is busy while it turns, while the advertisement is awaited and
// while ten results wait; Back and the buttons do nothing then. Without an
// advertisement service the advertisement turn releases the wheel at once.
#include <string>
#include <vector>

#include "game/core/UnlockType.h"
#include "game/menus/panels/PanelBase.h"
#include "game/menus/spin/SpinWheelData.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class Text;
}  // namespace engine
struct ElementDataCharacter;
class PopupNotEnoughMoney;
class PopupRewardSpinController;
class PopupUnlockCharacter;

class SpinController : public PanelBase {
public:
    static constexpr const char* kLadderKey = "IndexRotateCharacterSpin";
    static constexpr float kCoinPrice = 300;
    static constexpr float kTenSpinPrice = 50;
    static constexpr int kTenSpins = 10;
    static constexpr int64_t kFreeSeconds = 7200;
    static constexpr float kLadderGems = 12;

    SpinWheelData data;
    bool isCanRotateSpin = false;  // busy
    bool isGetCharacter = false;

    engine::Transform* rectRotate = nullptr;
    // The ladder fighter's avatar, or the gems look with "12".
    engine::Image* imgCharacter = nullptr;
    engine::Text* txtGem = nullptr;
    std::string sprGems = "IconGem";
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objClaimed = nullptr;
    engine::Text* txtCounter = nullptr;
    engine::GameObject* objTimeToFreeRoll = nullptr;
    engine::Text* txtTimeToFree = nullptr;
    engine::GameObject* objNotificationRotateFree = nullptr;
    engine::GameObject* imgLockSpin = nullptr;
    PopupRewardSpinController* popupRewardSpinController = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    PopupUnlockCharacter* m_PopupUnlockCharacter = nullptr;

    void OnAwake() override;
    void Start() override;
    void FirstOpenPanel() override;
    bool IsBusy() const override { return isCanRotateSpin; }
    void Update() override;

    void ClickSpinRotateFree();
    void RollSpineByGem();
    void ShowAds();
    void Roll10Time();
    void ClickClaimCharacter();
    void RewardWatchVideoToSpin();
    void CloseAdNotComplete();

    // Draws one slice for roll r (0 to 1039).
    int GetIndexRotated(int r);
    int GetIndexRotated();
    void ChangeSpinCharacter();
    // The gems look of the fighter slice once every ladder fighter is owned.
    void GetLuckyCharacter();
    void CheckRotateSpin();
    void IncreaseRollSpin(int numberRoll);
    // Seconds until the next free turn; 0 when one is available.
    int64_t SecondsToFree() const;
    bool IsTurning() const { return turning_; }
    float WheelAngle() const { return -45.0f * progress_; }
    // The ladder fighter at the stored step, or null.
    ElementDataCharacter* LadderEntry() const;
    // Busy (the wheel's buttons and Back do nothing) with the cover shown, or idle.
    void Lock(bool busy);
    // Results drawn and not yet paid.
    bool HasPending() const;

private:
    ElementDataCharacter* SpinFighter() const;
    void StartTurn(bool free);
    void Refresh();
    // The free turn's dot, or its countdown "h:mm:ss".
    void ShowFreeState();
    static void LogEvent(const char* name);
    // Takes the price in coins or gems and saves, or offers the not-enough popup.
    bool Pay(float price, UnlockType currency);

    bool turning_ = false;
    bool freeTurn_ = false;
    float progress_ = 0, speed_ = 0, min_ = 0, next_ = 0, max_ = 0, stepClock_ = 0, stopClock_ = 0;
    int drawn_ = 0;
};
