#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/ScrollListDataSource.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

struct RowCell : Cloneable<RowCell, ScrollListCell> {
    int shown = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// A list of `count` rows of 100 px; each row is a button that records its row when pressed.
struct Rows : ScrollListDataSource {
    int count = 100;
    std::vector<int> pressed;
    int GetNumberOfCells(ScrollListView&) override { return count; }
    float GetCellViewSize(ScrollListView&, int) override { return 100; }
    ScrollListCell* GetCellView(ScrollListView& view, int dataIndex, int) override {
        auto* cell = static_cast<RowCell*>(view.GetCellView("Row"));
        cell->shown = dataIndex;
        cell->gameObject().SetName("Cell " + std::to_string(dataIndex));
        auto* b = cell->GetComponent<Button>();
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, dataIndex] { pressed.push_back(dataIndex); });
        return cell;
    }
};

class ScrollTest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Templates::Register("Row", [] {
            GameObject* go = GameObject::Create("Row");
            go->AddComponent<RectTransform>();
            go->AddComponent<Image>();
            go->AddComponent<Button>();
            go->AddComponent<RowCell>();
            return go;
        });
    }
    void TearDown() override { Templates::Unregister("Row"); }

    // A 600x500 viewport centred on the canvas: rows span y 790 (top) to 290.
    ScrollListView* MakeList(Rows& rows) {
        GameObject* go = GameObject::Create("List", &canvas->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->SetSizeDelta({600, 500});
        auto* view = go->AddComponent<ScrollListView>();
        view->SetDataSource(&rows);
        view->ReloadData();
        return view;
    }
    static std::vector<int> Visible(ScrollListView& v) {
        std::vector<int> out;
        for (auto* c : v.activeCells()) out.push_back(c->dataIndex);
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

TEST_F(ScrollTest, ListCreatesCellsForTheVisibleWindowAndReusesThem) {
    Rows rows;
    ScrollListView* view = MakeList(rows);
    EXPECT_EQ(Visible(*view), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(view->createdCellCount(), 5);
    EXPECT_FLOAT_EQ(view->ScrollSize(), 100 * 100 - 500);

    std::set<ScrollListCell*> seen;
    for (auto* c : view->activeCells()) seen.insert(c);
    // Scroll through the whole list in uneven steps: never more than the window's worth of cells.
    for (float p = 0; p <= view->ScrollSize(); p += 37) {
        view->SetScrollPosition(p);
        for (auto* c : view->activeCells()) {
            seen.insert(c);
            EXPECT_EQ(static_cast<RowCell*>(c)->shown, c->dataIndex);
        }
    }
    EXPECT_LE(view->createdCellCount(), 6);
    EXPECT_EQ(static_cast<int>(seen.size()), view->createdCellCount());

    view->SetScrollPosition(1e9f);  // clamped to the end
    EXPECT_EQ(Visible(*view), (std::vector<int>{95, 96, 97, 98, 99}));
    view->SetScrollPosition(250);  // rows 2..7 overlap the window
    EXPECT_EQ(Visible(*view), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // The cell of row 2 sits half out of the top of the viewport.
    Rect r = view->CellAt(2)->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(r.yMax(), 790 + 50);
    EXPECT_FLOAT_EQ(r.height, 100);

    view->RefreshActiveCellViews();
    for (auto* c : view->activeCells()) EXPECT_EQ(static_cast<RowCell*>(c)->refreshes, 1);

    // Fewer rows: reload from the top with the same cells.
    rows.count = 3;
    int before = view->createdCellCount();
    view->ReloadData();
    EXPECT_EQ(Visible(*view), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(view->ScrollSize(), 0);
    EXPECT_EQ(view->createdCellCount(), before);
    rows.count = 0;
    view->ReloadData();
    EXPECT_TRUE(view->activeCells().empty());
}

TEST_F(ScrollTest, CellsArePressedWhereTheyAreAndClippedOutsideTheViewport) {
    Rows rows;
    ScrollListView* view = MakeList(rows);
    view->SetScrollPosition(250);
    EXPECT_EQ(UI::ClickAt({960, 790 - 10}), ClickResult::Clicked);  // upper visible part of row 2
    EXPECT_EQ(UI::ClickAt({960, 790 + 20}), ClickResult::Missed);   // row 2 above the viewport is clipped
    EXPECT_EQ(UI::ClickPath("Canvas/List/Content/Cell 4"), ClickResult::Clicked);
    EXPECT_EQ(rows.pressed, (std::vector<int>{2, 4}));

    // A drag scrolls the list and is not a press.
    UISystem& ui = UI::System();
    ui.PointerDown({960, 400});
    ui.PointerMove({960, 480});
    ui.PointerUp({960, 600});
    EXPECT_FLOAT_EQ(view->scrollPosition(), 250 + 200);
    EXPECT_EQ(rows.pressed.size(), 2u);
}

TEST_F(ScrollTest, PagesSnapToTheNearestAndIgnoreOutOfRangeRequests) {
    GameObject* go = GameObject::Create("Maps", &canvas->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({800, 400});
    auto* pages = go->AddComponent<PageScroller>();
    for (int i = 0; i < 4; ++i) {
        GameObject* p = GameObject::Create("Page" + std::to_string(i), &pages->content().transform());
        p->AddComponent<RectTransform>();
        p->AddComponent<Image>();
    }
    std::vector<int> changes;
    pages->onPageChanged.AddListener([&](int p) { changes.push_back(p); });
    rt.Step();
    EXPECT_EQ(pages->pageCount(), 4);
    EXPECT_EQ(pages->GetComponentInChildren<Image>()->GetComponent<RectTransform>()->CanvasRect(),
              (Rect{560, 340, 800, 400}));

    EXPECT_FALSE(pages->GoToPage(4));
    EXPECT_FALSE(pages->GoToPage(-1));
    EXPECT_EQ(pages->currentPage(), 0);

    // The snap runs on real time: it finishes while the game is frozen.
    Time::SetTimeScale(0);
    EXPECT_TRUE(pages->GoToPage(2));
    EXPECT_EQ(pages->currentPage(), 2);
    for (int i = 0; i < 30; ++i) rt.Step(0.02f);
    EXPECT_FALSE(pages->isSnapping());
    EXPECT_FLOAT_EQ(pages->scrollPosition(), 1600);

    // A drag of a little over half a page to the left ends on the next page.
    UISystem& ui = UI::System();
    ui.PointerDown({960, 540});
    ui.PointerMove({960 - 300, 540});
    ui.PointerUp({960 - 420, 540});
    for (int i = 0; i < 30; ++i) rt.Step(0.02f);
    EXPECT_EQ(pages->currentPage(), 3);
    EXPECT_FLOAT_EQ(pages->scrollPosition(), 2400);
    // A short drag back snaps back to the same page without an event.
    ui.PointerDown({960, 540});
    ui.PointerUp({960 + 300, 540});
    for (int i = 0; i < 30; ++i) rt.Step(0.02f);
    EXPECT_EQ(pages->currentPage(), 3);
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
}
