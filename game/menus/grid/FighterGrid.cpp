/*
 * Turns a flat list of fighter ids into rows of cells and runs the screen's rules over them.
 * Reload stores the ids and has the list view ask back through GetNumberOfCells and GetCellView;
 * MakeRow builds a row's cells, and FighterRow then gives each one its id. Each cell made is also
 * remembered weakly in cells_, which is how Announce, Refresh and CellOf reach the cells. SetList
 * has to come before the first build, or there is no view to reload.
 */
#include "game/menus/grid/FighterGrid.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/UILayout.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterRow.h"
#include "game/menus/panels/PanelBase.h"

void FighterGrid::SetList(engine::ScrollListView* view) {
    list_ = engine::Weak<engine::ScrollListView>(view);
    if (view) view->SetDataSource(this);
}

void FighterGrid::Reload(std::vector<int> ids) {
    ids_ = std::move(ids);
    // The ids are stored before this return, so a later Show builds from the newest list. Once
    // built, the grid reloads even while its panel is hidden.
    if (!built_ && OnHiddenPanel()) return;
    built_ = true;
    if (auto* view = list()) view->ReloadData(0);
}

void FighterGrid::Show() {
    if (built_) return;
    built_ = true;
    if (auto* view = list()) view->ReloadData(0);
    // A broadcast made before the build reached no cell, since cells_ is filled only by MakeRow,
    // so it is repeated after the reload.
    if (announced_) Announce(*announced_);
}

bool FighterGrid::OnHiddenPanel() const {
    const auto* panel = GetComponentInParent<PanelBase>();
    return panel && !panel->IsShown();
}

// Rounds up so that a partly filled last row counts: 20 fighters at 9 per row give ceil(2.22) = 3
// rows. If `count` reports more entries than there are ids, the surplus positions become empty
// cells.
int FighterGrid::RowCount() const {
    if (numberOfCellsPerRow <= 0) return 0;
    const int n = rules.count ? rules.count() : static_cast<int>(ids_.size());
    return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(numberOfCellsPerRow)));
}

// Position 20 at 9 per row lies in row 2; zero and negative positions give row 0.
int FighterGrid::RowOf(int index) const { return numberOfCellsPerRow > 0 && index > 0 ? index / numberOfCellsPerRow : 0; }

void FighterGrid::JumpToRow(int row) {
    // A jump needs rows, so this builds them even if the panel is still hidden.
    Show();
    if (auto* view = list()) view->JumpToDataIndex(row);
}

std::vector<FighterCell*> FighterGrid::Cells() const {
    std::vector<FighterCell*> out;
    // Skips cells that were destroyed and cells that are currently empty.
    for (const auto& w : cells_)
        if (FighterCell* c = w.Get(); c && c->HoldsFighter()) out.push_back(c);
    return out;
}

void FighterGrid::Announce(int id) {
    announced_ = id;
    if (!rules.selected) return;
    for (FighterCell* c : Cells()) rules.selected(*c, id);
}

void FighterGrid::Refresh() {
    if (!rules.show) return;
    for (FighterCell* c : Cells()) rules.show(*c);
}

// A cell keeps its indexData when its row is switched off, so the active check passes over rows
// that hold the id but are not on screen.
FighterCell* FighterGrid::CellOf(int id) const {
    for (FighterCell* c : Cells())
        if (c->indexData == id && c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}

std::vector<int> FighterGrid::CollectionIds(bool withRandom) {
    std::vector<int> ids;
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return ids;
    const auto& list = state->listElementDataCharacter;
    // Skipping is by position, not by id: without the random entry the loop starts at index 1,
    // which relies on that entry being first in the collection.
    for (size_t i = withRandom ? 0 : 1; i < list.size(); ++i) ids.push_back(list[i].Id());
    return ids;
}

void FighterGrid::ShowLockAndBadge(FighterCell& cell) {
    const ElementDataCharacter* entry = cell._dataCell();
    const bool locked = entry && !entry->IsOwned();
    FighterCell::SetShown(cell.objLock, locked);
    if (!cell.imgTypeCollection) return;
    cell.imgTypeCollection->SetEnabled(locked);
    auto* state = ObjectPooling::THIS.Get();
    const auto type = entry ? static_cast<size_t>(entry->unlockType) : 0;
    // A missing entry counts as not locked, so its type of 0 never picks a sprite. A type past the
    // end of the sprite list leaves the badge's present sprite in place.
    if (locked && state && type < state->sprTypeCollection.size())
        cell.imgTypeCollection->SetSprite(state->sprTypeCollection[type]);
}

std::function<engine::GameObject*()> FighterGrid::CellMaker(engine::UILayout::NodeRef node) {
    return [node] {
        // The cell binds its own button once wired.
        auto binder = [](std::string_view name) -> engine::UILayout::Action {
            return name == "FighterCell" ? engine::UILayout::Action([] {}) : engine::UILayout::Action{};
        };
        std::vector<std::string> ignored;
        return engine::UILayout::Build(node, nullptr, binder, ignored);
    };
}

int FighterGrid::GetNumberOfCells(engine::ScrollListView&) { return RowCount(); }

float FighterGrid::GetCellViewSize(engine::ScrollListView&, int) { return rowHeight; }

engine::GameObject* FighterGrid::MakeRow() {
    auto* go = engine::GameObject::Create(kRowIdentifier);
    go->AddComponent<engine::RectTransform>();
    auto* row = go->AddComponent<FighterRow>();
    const int n = numberOfCellsPerRow;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* cellObject = cellPrefab ? cellPrefab() : nullptr;
        if (!cellObject) {
            // The null keeps the columns aligned, because FighterRow matches vector position i to
            // the id at first + i.
            row->rowCellViews.push_back(nullptr);
            continue;
        }
        cellObject->transform().SetParent(&go->transform(), false);
        cellObject->SetName("Cell" + std::to_string(i));
        auto* rt = cellObject->GetComponent<engine::RectTransform>();
        if (!rt) rt = cellObject->AddComponent<engine::RectTransform>();
        // Column i takes the i-th n-th of the row's width.
        const float left = static_cast<float>(i) / static_cast<float>(n);
        const float right = static_cast<float>(i + 1) / static_cast<float>(n);
        rt->SetAnchors({left, 0}, {right, 1});
        // With stretched anchors the size is relative to the slot, so each cell is 8 units
        // narrower and shorter than its share of the row.
        rt->SetSizeDelta({-8, -8});
        rt->SetAnchoredPosition({0, 0});
        auto* cell = cellObject->AddComponent<FighterCell>();
        cell->Wire(*this);
        cells_.emplace_back(cell);
        row->rowCellViews.push_back(cell);
    }
    return go;
}

engine::ScrollListCell* FighterGrid::GetCellView(engine::ScrollListView& view, int dataIndex, int) {
    engine::ScrollListCell* cell = view.GetCellView(kRowIdentifier, [this] { return MakeRow(); });
    // Row 2 at 9 per row starts at id position 18. The row may be a reused one, so its cells are
    // filled again on each request.
    if (auto* row = dynamic_cast<FighterRow*>(cell)) row->SetData(ids_, dataIndex * numberOfCellsPerRow);
    return cell;
}
