#pragma once
// The collection screen: every fighter of the collection but the random
// entry in a grid, locked ones with their lock and unlock-type badge, and
// the selected fighter's name, stats, idle animation and price button. A
// coin or gem price is confirmed (the balance checked again at confirm),
// advertisements are counted, the spin, daily-reward and gift types lead
// to their screens. The confirmation's confirm (also for the fighter
// chooser and the versus trial, which point indexPlayerCheck at their
// fighter first) pays and opens the fighter reveal.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/UnlockType.h"
#include "game/menus/collection/PriceButtons.h"

namespace engine {
class LocalizedText;
class SkeletonGraphic;
}  // namespace engine
struct CharacterPrivateData;
struct ElementDataCharacter;
class FighterGrid;
class PanelBase;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;

namespace UICanvas::Collections {

class ScrollController : public engine::Component {
public:
    static inline engine::Weak<ScrollController> THIS;

    int numberOfCellsPerRow = 9;
    static constexpr float kRowHeight = 138;
    // The selected fighter; also the one the confirmation acts on.
    int indexPlayerCheck = 1;

    FighterGrid* grid = nullptr;
    // The panel whose full opacity lets advertisement results count here.
    PanelBase* panel = nullptr;
    engine::LocalizedText* txtNameCharacter = nullptr;
    engine::LocalizedText* txtHP = nullptr;
    engine::LocalizedText* txtATK = nullptr;
    engine::LocalizedText* txtPower = nullptr;
    engine::LocalizedText* txtCrit = nullptr;
    engine::LocalizedText* txtNumUnlock = nullptr;
    PriceButtons prices;
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    UnlockType unlockTypeButton = UnlockType::None;
    const CharacterPrivateData* newCharacterPrivateData = nullptr;
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    PopupUnlockCharacter* m_PopupUnlockCharacter = nullptr;
    PanelBase* panelGift = nullptr;

    // The selected fighter's collection entry, or null.
    ElementDataCharacter* cacheElement() const;

    void OnButtonClick(int id, bool checkSound);
    void Reload();
    void Reload_Data();
    void Load_Button();
    void ButtonPrice();
    void ClickWatchAdsOpen();
    void OpenPanelGift();
    void Sound_Button_Click();
    void WatchAdsUnlock();
    void Button_Confirm();

    void Start() override;
    void OnDestroy() override;

private:
    int ownedCount_ = 0;
};

}  // namespace UICanvas::Collections
