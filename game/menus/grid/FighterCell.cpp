#include "game/menus/grid/FighterCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/grid/FighterGrid.h"

void FighterCell::SetShown(engine::GameObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}

void FighterCell::Wire(FighterGrid& grid) {
    grid_ = engine::Weak<FighterGrid>(&grid);
    auto find = [this](std::string_view path) -> engine::GameObject* {
        engine::Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    auto image = [&](std::string_view path) {
        engine::GameObject* go = find(path);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    };
    containObject = find("Content");
    imgAva = image("Content/Avatar");
    imgTypeCollection = image("Content/Badge");
    objLock = find("Content/Lock");
    objPlayerChoose = find("Content/Mark");
    objCompsChoose = find("Content/Mark2");
    objTrialAds = find("Content/Trial");
    button = GetComponentInChildren<engine::Button>(true);
    if (button) {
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
