/*
 * Moves a content rectangle behind a clipping viewport, with one scroll position as the source of
 * truth. LayoutPages sizes and places the pages, SetPosition clamps and applies the position, and
 * SnapTo either jumps or starts a slide that Update advances. Drags move the position freely, then
 * hand over to SnapTo on release.
 */
#include "engine/ui/PageScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PageScroller::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
    content();
}

RectTransform& PageScroller::content() {
    if (auto* c = content_.Get()) return *c;
    // An existing "Content" child is adopted, so pages prepared under it are kept.
    Transform* t = transform().Find("Content");
    GameObject* go = t ? &t->gameObject() : GameObject::Create("Content", &transform());
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    content_ = rt;
    return *rt;
}

float PageScroller::PageLength() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return 0;
    Vector2 s = rt->size();
    // The step from one page to the next: a viewport 800 wide with spacing 20 gives 820.
    return (direction == Direction::Horizontal ? s.x : s.y) + spacing;
}

int PageScroller::pageCount() const {
    RectTransform* c = content_.Get();
    if (!c) return 0;
    int n = 0;
    // This filter must match the one in LayoutPages, or the content length and the page places
    // disagree.
    for (Transform* ch : c->transform().children())
        if (ch->gameObject().activeSelf() && ch->gameObject().GetComponent<RectTransform>()) ++n;
    return n;
}

void PageScroller::LayoutPages() {
    RectTransform& c = content();
    auto* view = GetComponent<RectTransform>();
    Vector2 vs = view ? view->size() : Vector2{};
    bool h = direction == Direction::Horizontal;
    c.SetAnchors(h ? Vector2{0, 0} : Vector2{0, 1}, h ? Vector2{0, 1} : Vector2{1, 1});
    c.SetPivot(h ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
    float len = PageLength();
    int n = pageCount();
    c.SetSizeDelta(h ? Vector2{len * n, 0} : Vector2{0, len * n});
    int i = 0;
    for (Transform* ch : c.transform().children()) {
        if (!ch->gameObject().activeSelf()) continue;
        auto* rt = ch->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        rt->SetAnchors(h ? Vector2{0, 0} : Vector2{0, 1}, h ? Vector2{0, 1} : Vector2{1, 1});
        rt->SetPivot(h ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
        rt->SetSizeDelta(h ? Vector2{vs.x, 0} : Vector2{0, vs.y});
        // Vertical pages run downwards from the top, hence the negative y.
        rt->SetAnchoredPosition(h ? Vector2{len * i, 0} : Vector2{0, -len * i});
        ++i;
    }
    // Pages may have gone since the last layout; the index is pulled back without onPageChanged.
    if (current_ >= n) current_ = std::max(0, n - 1);
    // A running slide keeps its position; otherwise the view returns to the current page.
    SetPosition(snapping_ ? position_ : current_ * len);
}

void PageScroller::SetPosition(float p) {
    // Three pages with a step of 820 allow 0 to 1640; one page or none allows only 0.
    float maxPos = std::max(0, pageCount() - 1) * PageLength();
    position_ = std::clamp(p, 0.0f, maxPos);
    content().SetAnchoredPosition(direction == Direction::Horizontal ? Vector2{-position_, 0} : Vector2{0, position_});
}

bool PageScroller::GoToPage(int page, bool animate) {
    // Comes first so that the range test and the target use the pages as they are now.
    LayoutPages();
    if (page < 0 || page >= pageCount()) return false;
    SnapTo(page, animate);
    return true;
}

void PageScroller::SnapTo(int page, bool animate) {
    float target = page * PageLength();
    if (animate && snapDuration > 0 && target != position_) {
        snapping_ = true;
        snapFrom_ = position_;
        snapTo_ = target;
        snapTime_ = 0;
    } else {
        snapping_ = false;
        SetPosition(target);
    }
    if (page != current_) {
        // Changed when the slide starts, not when it ends, so listeners may run while isSnapping
        // is true.
        current_ = page;
        onPageChanged.Invoke(page);
    }
}

void PageScroller::Update() {
    if (!snapping_) return;
    snapTime_ += Time::unscaledDeltaTime();
    float u = std::min(1.0f, snapTime_ / snapDuration);
    // Quadratic ease-out: halfway through the time, three quarters of the way is done.
    float e = 1 - (1 - u) * (1 - u);
    SetPosition(snapFrom_ + (snapTo_ - snapFrom_) * e);
    if (u >= 1) snapping_ = false;
}

void PageScroller::OnBeginDrag(Vector2) {
    // Stopped before the layout, which then puts the view on the current page, so a drag that
    // interrupts a slide starts from there.
    snapping_ = false;
    LayoutPages();
}

void PageScroller::OnDrag(Vector2 delta) {
    // Dragging left or up moves the content that way, which raises the position.
    SetPosition(position_ + (direction == Direction::Horizontal ? -delta.x : delta.y));
}

void PageScroller::OnEndDrag(Vector2) {
    float len = PageLength();
    // With a step of 820, letting go at 1300 gives 1.59, so page 2. A zero length would divide by
    // zero and falls back to page 0.
    int nearest = len > 0 ? static_cast<int>(std::lround(position_ / len)) : 0;
    SnapTo(std::clamp(nearest, 0, std::max(0, pageCount() - 1)), true);
}

}  // namespace engine
