/*
 * Fills one grid cell with a fighter and passes its press on to the grid. Wire must run first, as
 * it stores the parts and the grid that the rest relies on. SetData then sets the avatar and hands
 * the cell to the grid's `show` rule. The grid is held weakly, so without it the cell still shows
 * an avatar but runs no rules.
 */
#include "game/menus/grid/FighterCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/panels/ChildPart.h"

void FighterCell::SetShown(engine::GameObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

void FighterCell::Wire(FighterGrid& grid) {
    grid_ = engine::Weak<FighterGrid>(&grid);
    containObject = ChildObject(*this, "Content");
    imgAva = ChildPart<engine::Image>(*this, "Content/Avatar");
    imgTypeCollection = ChildPart<engine::Image>(*this, "Content/Badge");
    objLock = ChildObject(*this, "Content/Lock");
    objPlayerChoose = ChildObject(*this, "Content/Mark");
    objCompsChoose = ChildObject(*this, "Content/Mark2");
    objTrialAds = ChildObject(*this, "Content/Trial");
    button = GetComponentInChildren<engine::Button>(true);
    if (button) {
        // The listener keeps a weak reference, so a press that arrives after the cell is destroyed
        // does nothing.
        engine::Weak<FighterCell> self(this);
        button->onClick.AddListener([self] {
            if (auto* cell = self.Get()) cell->OnSelectChar();
        });
    }
}

void FighterCell::SetData(int id) {
    indexData = id;
    if (id < 0) {
        SetShown(containObject, false);
        // The badge has its own enabled flag, so it stays off when Content is shown again, until a
        // `show` rule turns it on.
        if (imgTypeCollection) imgTypeCollection->SetEnabled(false);
        return;
    }
    SetShown(containObject, true);
    if (auto* state = ObjectPooling::THIS.Get(); state && imgAva) imgAva->SetSprite(state->GetAvatarById(id));
    FighterGrid* grid = grid_.Get();
    if (grid && grid->rules.show) grid->rules.show(*this);
}

ElementDataCharacter* FighterCell::_dataCell() const {
    auto* state = ObjectPooling::THIS.Get();
    return state && indexData >= 0 ? state->GetDataCollectElementById(indexData) : nullptr;
}

void FighterCell::OnSelectChar() {
    FighterGrid* grid = grid_.Get();
    if (HoldsFighter() && grid && grid->rules.press) grid->rules.press(*this);
}
