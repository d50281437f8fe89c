#pragma once
// A cell view of a ScrollListView. Game rows derive from it; the list view
// reuses cells of the same identifier as they scroll out and back in.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ScrollListCell : public Cloneable<ScrollListCell> {
public:
    // Cells are reused only for requests with the same identifier.
    std::string cellIdentifier;
    // The data row the cell shows (-1 while it waits for reuse).
    int dataIndex = -1;
    int cellIndex = -1;
    // Called by ScrollListView::RefreshActiveCellViews.
    virtual void RefreshCellView() {}
};

}  // namespace engine
