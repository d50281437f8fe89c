#pragma once
// A grid of fighters on a recycling list: rows of `numberOfCellsPerRow`
// cells, row r showing the fighters from r x cells-per-row. Each screen
// that lists fighters (collection, versus chooser, fighter chooser) owns one
// grid and gives it its own rules: which fighters (the ids handed to
// Reload), how a cell looks (lock, badge, marks) and what a press does.
// The grid owns the screen's selection broadcast: Announce reaches every
// cell that holds a fighter.
//
// Cells are copies of `cellPrefab`; a cell finds its parts by name (all
// optional): "Content" (hidden on an empty cell), "Content/Avatar",
// "Content/Badge", "Content/Lock", "Content/Mark", "Content/Mark2",
// "Content/Trial", and a Button on the cell or below it.
//
// A grid on a hidden panel builds nothing: until the panel is first opened
// (PanelBase::OpenPanel calls Show) it keeps only the ids and the last
// selection broadcast, and Show builds the rows then and repeats that
// broadcast. A home start so builds no cells for screens not yet visited.
// A grid outside any panel, or on a shown one, builds at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/ScrollListDataSource.h"

namespace engine {
class GameObject;
class ScrollListView;
}  // namespace engine
class FighterCell;

// A screen's rules for its grid; any may be empty.
struct FighterGridRules {
    // Dresses a cell that has just been given a fighter (its avatar is set).
    std::function<void(FighterCell&)> show;
    // The selection broadcast, received by every cell holding a fighter.
    std::function<void(FighterCell&, int id)> selected;
    // The cell's button (only on a cell holding a fighter).
    std::function<void(FighterCell&)> press;
    // The entry count the row count is computed from (default: the ids shown).
    std::function<int()> count;
};

class FighterGrid : public engine::Component, public engine::ScrollListDataSource {
public:
    static constexpr const char* kRowIdentifier = "FighterRow";

    int numberOfCellsPerRow = 9;
    float rowHeight = 138;
    FighterGridRules rules;
    // Builds one cell (see the header comment for its parts).
    std::function<engine::GameObject*()> cellPrefab;

    // Binds the grid to its list view (the grid becomes its data source).
    void SetList(engine::ScrollListView* view);
    engine::ScrollListView* list() const { return list_.Get(); }

    // The fighters shown, in order; reloads the list from its start (once built).
    void Reload(std::vector<int> ids);
    // Builds the rows the first time (see the header comment); later calls do nothing.
    void Show();
    bool built() const { return built_; }
    const std::vector<int>& ids() const { return ids_; }
    // Rows: ceil(count / cells per row), in floating point.
    int RowCount() const;
    // The row holding data position `index` (for jumps).
    int RowOf(int index) const;
    void JumpToRow(int row);

    // The selection broadcast.
    void Announce(int id);
    // Runs `show` again on every cell holding a fighter.
    void Refresh();
    // A visible cell showing fighter `id`, or null.
    FighterCell* CellOf(int id) const;
    // Every cell ever made that holds a fighter.
    std::vector<FighterCell*> Cells() const;

    // The collection's ids in order; `withRandom` keeps the random entry (id 0,
    // the first), which the collection screen leaves out.
    static std::vector<int> CollectionIds(bool withRandom);
    // The common look: a fighter not owned shows its lock and its unlock
    // type's badge; an owned one hides both.
    static void ShowLockAndBadge(FighterCell& cell);
    // A cell factory from a layout node (the home layout's "fighterCell");
    // the node's button handler name is "FighterCell".
    static std::function<engine::GameObject*()> CellMaker(engine::UILayout::NodeRef node);

    int GetNumberOfCells(engine::ScrollListView& view) override;
    float GetCellViewSize(engine::ScrollListView& view, int dataIndex) override;
    engine::ScrollListCell* GetCellView(engine::ScrollListView& view, int dataIndex, int cellIndex) override;

private:
    engine::GameObject* MakeRow();
    // Whether the grid sits on a panel that is not shown.
    bool OnHiddenPanel() const;

    engine::Weak<engine::ScrollListView> list_;
    std::vector<int> ids_;
    std::vector<engine::Weak<FighterCell>> cells_;
    bool built_ = false;
    std::optional<int> announced_;  // the last broadcast, repeated when the rows are built
};
