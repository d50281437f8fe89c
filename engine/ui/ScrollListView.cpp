/*
 * Maps a pixel scroll position to the rows in view. ReloadData measures every row into offsets_
 * and sizes_; scrolling then moves the content rectangle and calls UpdateVisible, which parks
 * cells that left the range and asks the data source for those that entered it. The data source
 * can answer through GetCellView, which prefers a parked cell over a new one. After a change to
 * the rows, direction, spacing or padding, ReloadData must run to apply it in full.
 */
#include "engine/ui/ScrollListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/ScrollListDataSource.h"

namespace engine {

namespace {
RectTransform& RectOf(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}
}  // namespace

void ScrollListView::Awake() {
    RectOf(gameObject());
    if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
    content();
}

RectTransform& ScrollListView::content() {
    if (auto* c = content_.Get()) return *c;
    Transform* t = transform().Find("Content");
    GameObject* go = t ? &t->gameObject() : GameObject::Create("Content", &transform());
    RectTransform& rt = RectOf(*go);
    content_ = &rt;
    Layout();
    return rt;
}

ScrollListDataSource* ScrollListView::dataSource() const {
    // A dead object and a source that never was an object both leave sourceLife_ empty; the flag
    // tells them apart.
    if (sourceIsObject_ && !sourceLife_) return nullptr;
    return source_;
}

// A source that is not an engine object is not tracked, so it must outlive its use here or be
// replaced first.
void ScrollListView::SetDataSource(ScrollListDataSource* source) {
    source_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    sourceIsObject_ = obj != nullptr;
    sourceLife_ = obj;
}

float ScrollListView::ViewportLength() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return 0;
    Vector2 s = rt->size();
    return direction == Direction::Vertical ? s.y : s.x;
}

float ScrollListView::ScrollSize() const { return std::max(0.0f, total_ - ViewportLength()); }

float ScrollListView::normalizedScrollPosition() const {
    float s = ScrollSize();
    return s > 0 ? position_ / s : 0.0f;
}

void ScrollListView::Layout() {
    RectTransform* c = content_.Get();
    if (!c) return;
    if (direction == Direction::Vertical) {
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, total_});
        // y points up and the content hangs from its top edge, so a positive y lifts it and brings
        // later rows into view.
        c->SetAnchoredPosition({0, position_});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({total_, 0});
        c->SetAnchoredPosition({-position_, 0});
    }
}

void ScrollListView::ReloadData(float scrollPositionFactor) {
    content();
    // Parked first, so that the UpdateVisible at the end can reuse these cells and have them
    // filled from the new data.
    for (auto& w : active_)
        if (ScrollListCell* c = w.Get()) Recycle(c);
    active_.clear();
    ScrollListDataSource* src = dataSource();
    int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
    sizes_.resize(n);
    offsets_.resize(n);
    float pos = paddingStart;
    for (int i = 0; i < n; ++i) {
        offsets_[i] = pos;
        sizes_[i] = std::max(0.0f, src->GetCellViewSize(*this, i));
        // Sizes 50 and 30, spacing 5, padding 10 at both ends: offsets 10 and 65, total 105. No
        // spacing follows the last row.
        pos += sizes_[i] + (i + 1 < n ? spacing : 0.0f);
    }
    total_ = pos + paddingEnd;
    position_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    Layout();
    UpdateVisible();
}

void ScrollListView::SetScrollPosition(float pixels) {
    position_ = std::clamp(pixels, 0.0f, ScrollSize());
    if (RectTransform* c = content_.Get())
        c->SetAnchoredPosition(direction == Direction::Vertical ? Vector2{0, position_} : Vector2{-position_, 0});
    UpdateVisible();
}

void ScrollListView::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return;
    // Clamped to ScrollSize(), so one of the last rows may stay short of the viewport's start.
    SetScrollPosition(offsets_[dataIndex]);
}

void ScrollListView::OnDrag(Vector2 delta) {
    // Dragging up or left moves forward through the rows, so the content follows the pointer.
    ScrollBy(direction == Direction::Vertical ? delta.y : -delta.x);
}

void ScrollListView::UpdateVisible() {
    std::erase_if(active_, [](const Weak<ScrollListCell>& w) { return !w; });
    int n = numberOfCells();
    float lo = position_, hi = position_ + ViewportLength();
    // First row whose end is past the top of the viewport, and the rows up to its bottom.
    int first = n, last = -1;
    // Rows 50 long at 0, 50 and 100, position 50, viewport 50: only row 1 passes, as touching an
    // edge is not enough. With no match, first stays n and last -1, which parks the active cells
    // below and skips the filling loop.
    for (int i = 0; i < n; ++i) {
        if (offsets_[i] + sizes_[i] > lo && offsets_[i] < hi) {
            first = std::min(first, i);
            last = i;
        } else if (offsets_[i] >= hi) {
            break;
        }
    }
    // Cells are parked before new ones are requested, so a row scrolling in can take the cell of
    // one scrolling out.
    for (auto& w : active_) {
        ScrollListCell* c = w.Get();
        if (c->dataIndex < first || c->dataIndex > last) {
            Recycle(c);
            w = nullptr;
        }
    }
    std::erase_if(active_, [](const Weak<ScrollListCell>& w) { return !w; });
    ScrollListDataSource* src = dataSource();
    if (!src) return;
    for (int i = first; i <= last; ++i) {
        if (CellAt(i)) continue;
        ScrollListCell* c = src->GetCellView(*this, i, i);
        // A row that got no cell stays empty and is asked for again at the next update.
        if (!c) continue;
        c->dataIndex = i;
        c->cellIndex = i;
        Place(c, i);
        active_.emplace_back(c);
    }
}

void ScrollListView::Place(ScrollListCell* c, int index) {
    RectTransform& rt = RectOf(c->gameObject());
    if (c->transform().parent() != &content().transform()) c->transform().SetParent(&content().transform(), false);
    if (direction == Direction::Vertical) {
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, sizes_[index]});
        rt.SetAnchoredPosition({0, -offsets_[index]});
    } else {
        rt.SetAnchors({0, 0}, {0, 1});
        rt.SetPivot({0, 0.5f});
        rt.SetSizeDelta({sizes_[index], 0});
        rt.SetAnchoredPosition({offsets_[index], 0});
    }
}

// Leaves active_ alone; the caller removes the entry, or the cell would be in both lists.
void ScrollListView::Recycle(ScrollListCell* c) {
    c->gameObject().SetActive(false);
    c->dataIndex = -1;
    c->cellIndex = -1;
    parked_.emplace_back(c);
}

ScrollListCell* ScrollListView::CellAt(int dataIndex) const {
    for (auto& w : active_)
        if (ScrollListCell* c = w.Get(); c && c->dataIndex == dataIndex) return c;
    return nullptr;
}

std::vector<ScrollListCell*> ScrollListView::activeCells() const {
    std::vector<ScrollListCell*> out;
    for (auto& w : active_)
        if (ScrollListCell* c = w.Get()) out.push_back(c);
    return out;
}

void ScrollListView::RefreshActiveCellViews() {
    for (ScrollListCell* c : activeCells()) c->RefreshCellView();
}

ScrollListCell* ScrollListView::GetCellView(const std::string& identifier, const std::function<GameObject*()>& factory) {
    // Clears dead entries so that the result of Get() below can be used without a null check.
    std::erase_if(parked_, [](const Weak<ScrollListCell>& w) { return !w; });
    for (size_t i = 0; i < parked_.size(); ++i) {
        ScrollListCell* c = parked_[i].Get();
        if (c->cellIdentifier != identifier) continue;
        parked_.erase(parked_.begin() + static_cast<long>(i));
        c->gameObject().SetActive(true);
        return c;
    }
    GameObject* go = factory ? factory() : nullptr;
    if (!go) return nullptr;
    go->transform().SetParent(&content().transform(), false);
    go->SetActive(true);
    auto* cell = go->GetComponent<ScrollListCell>();
    if (!cell) cell = go->AddComponent<ScrollListCell>();
    cell->cellIdentifier = identifier;
    ++created_;
    return cell;
}

ScrollListCell* ScrollListView::GetCellView(const std::string& templateKey) {
    return GetCellView(templateKey, [&] { return Templates::Instantiate(templateKey); });
}

ScrollListCell* ScrollListView::GetCellView(const GameObject& prefab) {
    // The instance id keeps copies of different objects from being reused for one another.
    return GetCellView("#" + std::to_string(prefab.GetInstanceID()), [&] { return Instantiate(prefab); });
}

}  // namespace engine
