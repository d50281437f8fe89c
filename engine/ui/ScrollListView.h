#pragma once
// A recycling list: only the rows inside the viewport have cell views; a cell
// that scrolls out is parked and handed out again for the next row that
// scrolls in. The view's own rectangle is the viewport (and clips); the
// cells live under its "Content" child, laid out from the top (vertical) or
// from the left (horizontal). Scroll positions are in pixels from the start.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollListCell;
class ScrollListDataSource;

class ScrollListView : public Cloneable<ScrollListView>, public PointerHandler {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;

    ScrollListDataSource* dataSource() const;
    // A data source that is itself an engine object is forgotten when it is destroyed.
    void SetDataSource(ScrollListDataSource* source);

    // Asks the data source again for everything and shows the rows from
    // `scrollPositionFactor` (0 the start, 1 the end) of the scrollable range.
    void ReloadData(float scrollPositionFactor = 0);
    // RefreshCellView on every visible cell.
    void RefreshActiveCellViews();

    // For the data source: a parked cell of this identifier, or a new one made
    // by `factory` (its root gets a ScrollListCell when it has none).
    ScrollListCell* GetCellView(const std::string& identifier, const std::function<GameObject*()>& factory);
    // The same with a registered template key as identifier and factory.
    ScrollListCell* GetCellView(const std::string& templateKey);
    // The same with a copy of an object (kept inactive as the row template).
    ScrollListCell* GetCellView(const GameObject& prefab);

    float scrollPosition() const { return position_; }
    void SetScrollPosition(float pixels);
    void ScrollBy(float pixels) { SetScrollPosition(position_ + pixels); }
    // Largest scroll position (0 when everything fits).
    float ScrollSize() const;
    float normalizedScrollPosition() const;
    // Scrolls so that row `dataIndex` starts at the top (or left) of the viewport.
    void JumpToDataIndex(int dataIndex);

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The visible cells, in no particular order.
    std::vector<ScrollListCell*> activeCells() const;
    ScrollListCell* CellAt(int dataIndex) const;
    // Cell views made so far (reuse keeps this at the visible count).
    int createdCellCount() const { return created_; }
    RectTransform& content();

    void Awake() override;
    bool WantsDrag() const override { return true; }
    void OnDrag(Vector2 delta) override;

private:
    float ViewportLength() const;
    void Layout();
    void UpdateVisible();
    void Recycle(ScrollListCell* c);
    void Place(ScrollListCell* c, int index);

    ScrollListDataSource* source_ = nullptr;
    Weak<Object> sourceLife_;
    bool sourceIsObject_ = false;
    Weak<RectTransform> content_;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float total_ = 0;
    float position_ = 0;
    std::vector<Weak<ScrollListCell>> active_;
    std::vector<Weak<ScrollListCell>> parked_;
    int created_ = 0;
};

}  // namespace engine
