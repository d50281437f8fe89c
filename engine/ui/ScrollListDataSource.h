#pragma once
// What a ScrollListView asks of its data: how many rows, how tall (or wide)
// each is, and a filled cell view for a row (taken from the view's
// GetCellView so that it is reused).
namespace engine {

class ScrollListView;
class ScrollListCell;

class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    virtual int GetNumberOfCells(ScrollListView& view) = 0;
    virtual float GetCellViewSize(ScrollListView& view, int dataIndex) = 0;
    virtual ScrollListCell* GetCellView(ScrollListView& view, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
