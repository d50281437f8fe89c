#pragma once
// One row of a fighter grid: its cells in column order.
#include <vector>

#include "engine/ui/ScrollListCell.h"

class FighterCell;

class FighterRow : public engine::ScrollListCell {
public:
    std::vector<FighterCell*> rowCellViews;

    // Cell i shows ids[first + i], or nothing past the end; the row is named
    // "Cell <first> to <last>".
    void SetData(const std::vector<int>& ids, int first);
};
