#pragma once
// Layout of an interface object inside its parent's rectangle: anchors,
// pivot, size and anchored position, in canvas pixels.
//
// The object's Transform stays the one truth for where it is: its local
// position is the pivot relative to the parent's pivot, so moves and scale
// tweens of the Transform move the rectangle. The anchored position is the
// pivot relative to the anchor reference point (the anchors blended by the
// pivot). A new RectTransform starts at anchored position zero. When a
// rectangle's size changes, the anchored positions of the interface objects
// below it are kept.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform> {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 a);
    void SetAnchorMax(Vector2 a);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 p);
    void SetSizeDelta(Vector2 s);
    // Anchors, pivot and size delta at once: the layout below is kept in one
    // pass instead of one per change; nothing happens when all four are as set.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);
    // Sets the size delta so that the rectangle has this size.
    void SetSize(Vector2 size);
    // Anchors at the parent's corners, no margins, anchored position zero.
    void Stretch();

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Size of the rectangle in its own (unscaled) units.
    Vector2 size() const;
    // The rectangle relative to its own pivot.
    Rect localRect() const;
    // The rectangle in canvas pixels, after every scale above it.
    Rect CanvasRect() const;
    // Centre of the rectangle in canvas pixels.
    Vector2 CanvasCenter() const { return CanvasRect().center(); }

    RectTransform* parentRect() const;

    void Awake() override;

private:
    struct Saved {
        RectTransform* rt;
        Vector2 anchored;
    };
    Vector2 ParentSize() const;
    Vector2 ParentMin() const;  // parent's rectangle min relative to the parent's pivot
    Vector2 AnchorReference() const;
    void CaptureBelow(std::vector<Saved>& out) const;
    template <class F> void KeepingLayout(F change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    bool placed_ = false;  // false until the first layout: the anchored position then counts as zero
    // parentRect() of the last parent seen: every size and position asks for
    // it, up the whole tree, and finding a component costs a cast per
    // component. Kept while the parent is the same object and its rectangle
    // is neither gone nor being destroyed.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Weak<RectTransform> cachedParentRect_;
};

}  // namespace engine
