#pragma once
// The lock popup of the versus chooser: a locked fighter's details and
// either its trial button (a trial fighter on the player's side while no
// cool-down runs) or its unlock button, with the collection's unlock paths.
// Button n is the unlock button of unlock type n (1 to 8), button 9 the trial.
#include <array>

#include "game/menus/panels/PanelBase.h"

namespace engine {
class GameObject;
class LocalizedText;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct CharacterPrivateData;
struct ElementDataCharacter;
class PopupConfirm;
class PopupNotEnoughMoney;

class PopupTrialUnlockVersus : public PanelBase {
public:
    static constexpr int TrialButton = 9;

    engine::SkeletonGraphic* skeleton = nullptr;
    engine::Text* txtName = nullptr;
    engine::LocalizedText* lcHp = nullptr;
    engine::LocalizedText* lcMp = nullptr;
    engine::LocalizedText* lcAtk = nullptr;
    engine::LocalizedText* lcCrit = nullptr;
    const CharacterPrivateData* newCharacterPrivateData = nullptr;
    std::array<engine::GameObject*, 10> btnPrices{};
    std::array<engine::Text*, 10> txtPrices{};
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;

    // The shown fighter's record, or null.
    ElementDataCharacter* cacheElement() const;

    void OpenPopup(int id, bool isVersusMode);
    void SetupInforBtnGreen(bool isVersusMode);
    void ClickTrialBtn();
    void ClickWatchAdsOpen();
    void ButtonPrice();
    // The trial button is the one shown.
    bool OffersTrial() const;

private:
    int cacheId_ = -1;
};
