// The shared fighter grid on the real home canvas, over the authored
// collection and the layout's fighter cell: rows and their names, the
// common lock-and-badge look, the selection broadcast, presses by click
// and the recycling of rows.
#include <cmath>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/UILayout.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/panels/PanelBase.h"
#include "game/scenes/HomeMenuLayout.h"

namespace {

class FighterGridTest : public HomeFixture {
protected:
    // A grid of `perRow` cells per row on a list three rows tall, over the home screen.
    FighterGrid* MakeGrid(int perRow) {
        auto layout = engine::UILayout::ReadNodes(HomeMenuLayout::LayoutPath());
        EXPECT_TRUE(layout);
        const engine::Json node = {{"name", "TestGrid"}, {"pos", {0, 0}}, {"size", {1600, 414}}, {"scroll", "vertical"}};
        std::vector<std::string> problems;
        auto* canvas = engine::GameObject::Find("HomeCanvas");
        engine::GameObject* go = engine::UILayout::Build(node, &canvas->transform(), {}, problems);
        EXPECT_TRUE(problems.empty());
        auto* grid = go->AddComponent<FighterGrid>();
        grid->numberOfCellsPerRow = perRow;
        grid->cellPrefab = FighterGrid::CellMaker(layout.Value()->At("fighterCell"));
        grid->rules.show = [](FighterCell& c) { FighterGrid::ShowLockAndBadge(c); };
        grid->SetList(go->GetComponent<engine::ScrollListView>());
        Step();
        return grid;
    }
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
};

TEST_F(FighterGridTest, RowsHoldTheFightersInCollectionOrderAndShowLockAndBadgeOfTheLockedOnes) {
    for (int perRow : {9, 5}) {
        SCOPED_TRACE(perRow);
        FighterGrid* grid = MakeGrid(perRow);
        const std::vector<int> ids = FighterGrid::CollectionIds(false);
        ASSERT_EQ(ids.size() + 1, state->listElementDataCharacter.size());
        ASSERT_EQ(ids.front(), state->listElementDataCharacter[1].Id());
        grid->Reload(ids);
        Step();
        const int rows = static_cast<int>(std::ceil(ids.size() / static_cast<double>(perRow)));
        EXPECT_EQ(grid->RowCount(), rows);
        EXPECT_EQ(grid->list()->numberOfCells(), rows);
        const std::string first = "Cell 0 to " + std::to_string(perRow - 1);
        ASSERT_NE(grid->list()->content().transform().Find(first), nullptr) << first;
        int locked = 0;
        for (size_t i = 0; i < static_cast<size_t>(2 * perRow); ++i) {
            FighterCell* cell = grid->CellOf(ids[i]);
            ASSERT_NE(cell, nullptr) << ids[i];
            const ElementDataCharacter* entry = state->FindCollectionEntry(ids[i]);
            EXPECT_EQ(cell->imgAva->sprite(), state->GetAvatarById(ids[i]));
            EXPECT_EQ(Active(cell->objLock), !entry->IsOwned()) << ids[i];
            EXPECT_EQ(cell->imgTypeCollection->enabled(), !entry->IsOwned()) << ids[i];
            if (!entry->IsOwned()) {
                ++locked;
                EXPECT_EQ(cell->imgTypeCollection->sprite(),
                          state->sprTypeCollection[static_cast<size_t>(entry->unlockType)]);
            }
        }
        EXPECT_GT(locked, 0);
        // The last row: the cells past the end are empty.
        grid->JumpToRow(rows - 1);
        Step();
        const int lastFirst = (rows - 1) * perRow;
        const std::string last = "Cell " + std::to_string(lastFirst) + " to " + std::to_string(lastFirst + perRow - 1);
        engine::Transform* row = grid->list()->content().transform().Find(last);
        ASSERT_NE(row, nullptr) << last;
        int empty = 0;
        for (int i = 0; i < perRow; ++i) {
            auto* cell = row->Find("Cell" + std::to_string(i))->gameObject().GetComponent<FighterCell>();
            const bool holds = lastFirst + i < static_cast<int>(ids.size());
            EXPECT_EQ(cell->HoldsFighter(), holds);
            EXPECT_EQ(Active(cell->containObject), holds);
            empty += holds ? 0 : 1;
        }
        EXPECT_EQ(empty, rows * perRow - static_cast<int>(ids.size()));
        // Rows are reused: only about the visible rows were ever made.
        EXPECT_LE(grid->list()->createdCellCount(), 5);
        grid->gameObject().SetActive(false);
    }
}

TEST_F(FighterGridTest, TheBroadcastReachesEveryCellAndAClickPressesOnlyACellWithAFighter) {
    FighterGrid* grid = MakeGrid(9);
    std::vector<int> pressed;
    grid->rules.selected = [](FighterCell& c, int id) { FighterCell::SetShown(c.objPlayerChoose, c.indexData == id); };
    grid->rules.press = [&](FighterCell& c) { pressed.push_back(c.indexData); };
    // Ten fighters: the second row holds one and eight empty cells.
    std::vector<int> ids = FighterGrid::CollectionIds(true);
    ids.resize(10);
    grid->Reload(ids);
    Step();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells().size(), 10u);
    for (int id : {ids[3], ids[9], ids[0]}) {
        grid->Announce(id);
        for (FighterCell* c : grid->Cells()) EXPECT_EQ(Active(c->objPlayerChoose), c->indexData == id);
    }
    const std::string list = "TestGrid/Content/";
    ASSERT_EQ(Click(list + "Cell 0 to 8/Cell4"), engine::ClickResult::Clicked);
    ASSERT_EQ(Click(list + "Cell 9 to 17/Cell0"), engine::ClickResult::Clicked);
    Click(list + "Cell 9 to 17/Cell5");
    EXPECT_EQ(pressed, (std::vector<int>{ids[4], ids[9]}));
    // The row count may come from another count (the collection screen's rule).
    grid->rules.count = [] { return 19; };
    grid->Reload(ids);
    EXPECT_EQ(grid->RowCount(), 3);
}

TEST_F(FighterGridTest, AGridOnAHiddenPanelBuildsItsRowsWhenFirstShownWithTheBroadcastMadeBefore) {
    // The home's screens not visited yet have made no cells.
    for (const char* path : {"CollectionPanel/Grid", "VersusPanel/Grid", "ChooseFighterPanel/Grid"}) {
        auto* grid = Part<FighterGrid>(path);
        ASSERT_NE(grid, nullptr) << path;
        EXPECT_FALSE(grid->built()) << path;
        EXPECT_EQ(grid->list()->createdCellCount(), 0) << path;
    }
    // Opening the collection builds its grid, its selected fighter marked.
    ASSERT_EQ(Click("MainMenuCanvas/ButtonCollection"), engine::ClickResult::Clicked);
    auto* collection = Part<FighterGrid>("CollectionPanel/Grid");
    EXPECT_TRUE(collection->built());
    ASSERT_FALSE(collection->Cells().empty());
    int marked = 0;
    for (FighterCell* c : collection->Cells()) marked += Active(c->objPlayerChoose) ? 1 : 0;
    EXPECT_EQ(marked, 1);
    // A grid moved onto a hidden panel keeps its ids and the last broadcast until shown.
    FighterGrid* grid = MakeGrid(9);
    grid->rules.selected = [](FighterCell& c, int id) { FighterCell::SetShown(c.objPlayerChoose, c.indexData == id); };
    auto* hidden = Part<PanelBase>("LuckySpinPanel");
    ASSERT_FALSE(hidden->IsShown());
    grid->transform().SetParent(&hidden->transform(), false);
    const std::vector<int> ids = FighterGrid::CollectionIds(true);
    grid->Reload(ids);
    grid->Announce(ids[2]);
    grid->Announce(ids[4]);
    EXPECT_FALSE(grid->built());
    EXPECT_TRUE(grid->Cells().empty());
    grid->Show();
    EXPECT_EQ(grid->list()->numberOfCells(), grid->RowCount());
    ASSERT_NE(grid->CellOf(ids[4]), nullptr);
    for (FighterCell* c : grid->Cells()) EXPECT_EQ(Active(c->objPlayerChoose), c->indexData == ids[4]) << c->indexData;
}

}  // namespace
