#pragma once
// The gift-code panel: a typed code is accepted when, in upper case, it is
// one of the shipped codes, not used on this installation yet (a key of its
// own name) and equal to the code the remote configuration publishes. A code
// at the position of a fighter not owned reveals that fighter; otherwise it
// pays its position's coins and gems through its reward popup, which pays
// also when it is closed another way than its claim button.
#include "engine/core/Component.h"
#include "game/menus/gift/GiftCodeData.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class InputField;
class LocalizedText;
class Text;
}  // namespace engine
class PopupUnlockCharacter;

class GiftCodeController : public PanelBase {
public:
    engine::InputField* TMPInputField = nullptr;
    engine::LocalizedText* txtInfor = nullptr;
    GiftCodeData giftCodeData;
    PopupUnlockCharacter* panelUnlockCharacter = nullptr;
    PanelBase* giftGoldGem = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;
    int gold = 0;
    int gem = 0;

    void FirstOpenPanel() override;
    void ConfirmGift();
    void ClosePanel();
    void GetRewardGiftGoldGem();
    // A reward waits in the coin and gem popup.
    bool IsPending() const { return pending_; }

    void OnAwake() override;
    void Update() override;

private:
    bool pending_ = false;
    bool rewardShown_ = false;
};
