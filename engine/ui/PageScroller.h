#pragma once
// Pages side by side, each the size of the viewport, that snap into place:
// a drag ends on the nearest page, and GoToPage slides to a page (on real
// time, so it works while the game is paused). The view's own rectangle is
// the viewport (and clips); the pages are the active children of its
// "Content" child, in sibling order.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class PageScroller : public Cloneable<PageScroller>, public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    float spacing = 0;
    // Seconds of real time a snap takes (0 jumps).
    float snapDuration = 0.25f;
    UIEvent<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return current_; }
    // False, and nothing changes, for a page outside the range.
    bool GoToPage(int page, bool animate = true);
    bool NextPage() { return GoToPage(current_ + 1); }
    bool PreviousPage() { return GoToPage(current_ - 1); }

    // Places the pages; called on the first frame and by GoToPage and drags.
    void LayoutPages();
    float scrollPosition() const { return position_; }
    bool isSnapping() const { return snapping_; }
    RectTransform& content();

    void Awake() override;
    void Start() override { LayoutPages(); }
    void Update() override;
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(Vector2) override;
    void OnDrag(Vector2 delta) override;
    void OnEndDrag(Vector2) override;

private:
    float PageLength() const;
    void SetPosition(float p);
    void SnapTo(int page, bool animate);
    Weak<RectTransform> content_;
    int current_ = 0;
    float position_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0;
};

}  // namespace engine
