#pragma once
// The fighter chooser of the home scene ("ChooseFighterPanel"): the own
// fighter for story, tournament and training, read and written as the
// current fight mode's fighter (story record, tournament record, wallet
// record; other modes only read the wallet record's). The whole collection
// in a grid, the random entry first; a locked fighter can be selected and
// shows its unlock button, but Go is disabled for it (refreshed at every
// opening, so a locked fighter left from an earlier tap never fights).
// Go leads to the story map, the tournament bracket (drawn the first time)
// or a training fight.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/FightMode.h"
#include "game/menus/collection/PriceButtons.h"
#include "game/modes/chooser/FighterInfoBlock.h"
#include "game/menus/panels/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class LocalizedText;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct CharacterPrivateData;
struct ElementDataCharacter;
class FighterCell;
class FighterGrid;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;

namespace UICanvas::ChooseFighter {

class ScrollController : public PanelBase {
public:
    static inline engine::Weak<ScrollController> THIS;
    static constexpr float kRowHeight = 138;
    static constexpr float NotFightFade = 1.0f;

    int numberOfCellsPerRow = 9;
    FighterGrid* grid = nullptr;
    FighterInfoBlock info;
    PriceButtons prices;
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;
    PanelBase* touramentPanel = nullptr;
    PanelBase* panelStoryMap = nullptr;
    PanelBase* panelGift = nullptr;
    const CharacterPrivateData* newCharacterPrivateData = nullptr;
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    engine::Button* btnFight = nullptr;
    engine::GameObject* objBtnNotFight = nullptr;
    engine::Text* txtNotUnlock = nullptr;

    // The selected fighter's collection entry (looked up by id: the collection is re-sorted), or null.
    ElementDataCharacter* cacheElement() const;
    // The current mode's fighter, and writing it (story, tournament, training only).
    static int ModeFighter();
    static void SetModeFighter(int id);

    void FirstOpenPanel() override;
    void Reload();
    void InitData();
    void OnButtonClick(int id);
    void SetupInforChar(int id);
    void ShowFight_NotFightBtn(const ElementDataCharacter* record);
    void Load_Button();
    void LoadDefault();
    void CLickWhenBuy(int id);
    void UnlockNewCharacter();
    void WatchAdsUnlock();

    // Buttons.
    void OnSelectChar(FighterCell& cell);
    void ButtonGo();
    void ClickNotFight();
    void ButtonPrice();
    void ClickWatchAdsOpen();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FadeNotUnlock();

    int cacheId_ = -1;
    bool cellTapped_ = false;  // a cell was tapped since the screen was made
    engine::RoutineHandle fade_;
};

}  // namespace UICanvas::ChooseFighter
