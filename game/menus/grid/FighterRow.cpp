/*
 * Spreads a slice of the id list over a row's cells: with 20 ids and 9 cells, first = 18 fills two
 * cells, empties seven and names the row "Cell 18 to 26".
 */
#include "game/menus/grid/FighterRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/menus/grid/FighterCell.h"

void FighterRow::SetData(const std::vector<int>& ids, int first) {
    const int count = static_cast<int>(rowCellViews.size());
    gameObject().SetName("Cell " + std::to_string(first) + " to " + std::to_string(first + count - 1));
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (FighterCell* cell = rowCellViews[static_cast<size_t>(i)])
            cell->SetData(at < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(at)] : -1);
    }
}
