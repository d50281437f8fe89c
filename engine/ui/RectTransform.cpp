/*
 * Converts between anchored positions and the Transform's local position, which is the one that is
 * stored. Sizes are worked out on demand by walking up the parents, so a change of anchors, pivot
 * or size would shift the anchored positions here and below. The setters of those therefore go
 * through KeepingLayout, which records the positions, makes the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// A null result is not kept: under a parent without a rectangle each call searches again, so one
// added later is found.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    if (RectTransform* cached = cachedParentRect_.Get(); cached && p == cachedParent_ && !cached->IsDestroying())
        return cached;
    RectTransform* found = p->gameObject().GetComponent<RectTransform>();
    cachedParent_ = p;
    cachedParentRect_ = found;
    return found;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size() : Vector2{};
}

Vector2 RectTransform::ParentMin() const {
    RectTransform* p = parentRect();
    return p ? Mul(-p->pivot_, p->size()) : Vector2{};
}

// Parent 800 wide, anchors 0 to 1, delta -20: 780 wide. With both anchors equal the parent's size
// drops out and the delta is the size.
Vector2 RectTransform::size() const {
    return Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::localRect() const {
    Vector2 s = size();
    Vector2 m = Mul(-pivot_, s);
    return {m.x, m.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    // Parent 800 wide with pivot 0.5, anchors 0 to 1, own pivot 0: a is 0 and the reference lies
    // at -400, the parent's left edge.
    Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    // ParentMin() + ParentSize() * a, with the parent's size (a walk up the tree) found once.
    RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->size() : Vector2{};
    Vector2 parentMin = p ? Mul(-p->pivot_, parentSize) : Vector2{};
    return parentMin + Mul(parentSize, a);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::Awake() {
    if (!placed_) SetAnchoredPosition({0, 0});
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    placed_ = true;
    Vector3 lp = transform().localPosition();
    Vector2 r = AnchorReference() + p;
    transform().SetLocalPosition({r.x, r.y, lp.z});
}

Rect RectTransform::CanvasRect() const {
    Rect l = localRect();
    const Transform& t = transform();
    // All four corners are transformed because a rotation can make any of them the outermost.
    Vector3 c[4] = {t.TransformPoint({l.xMin(), l.yMin(), 0}), t.TransformPoint({l.xMax(), l.yMin(), 0}),
                    t.TransformPoint({l.xMin(), l.yMax(), 0}), t.TransformPoint({l.xMax(), l.yMax(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Goes no deeper at a child without a rectangle, since sizes below it do not depend on this one.
void RectTransform::CaptureBelow(std::vector<Saved>& out) const {
    for (Transform* ch : transform().children()) {
        if (auto* rt = ch->gameObject().GetComponent<RectTransform>()) {
            if (rt->placed_) out.push_back({rt, rt->anchoredPosition()});
            rt->CaptureBelow(out);
        }
    }
}

template <class F>
void RectTransform::KeepingLayout(F change) {
    Vector2 own = placed_ ? anchoredPosition() : Vector2{};
    std::vector<Saved> below;
    CaptureBelow(below);
    // The positions must be read before this: anchoredPosition() works from the current anchors,
    // pivot and sizes.
    change();
    SetAnchoredPosition(own);
    // Parents come before their children, so each one sees its parent's new size.
    for (const Saved& s : below) s.rt->SetAnchoredPosition(s.anchored);
}

void RectTransform::SetAnchorMin(Vector2 a) { KeepingLayout([&] { anchorMin_ = a; }); }
void RectTransform::SetAnchorMax(Vector2 a) { KeepingLayout([&] { anchorMax_ = a; }); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    KeepingLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 p) { KeepingLayout([&] { pivot_ = p; }); }
void RectTransform::SetLayout(Vector2 min, Vector2 max, Vector2 p, Vector2 s) {
    if (min == anchorMin_ && max == anchorMax_ && p == pivot_ && s == sizeDelta_) return;
    KeepingLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        pivot_ = p;
        sizeDelta_ = s;
    });
}
void RectTransform::SetSizeDelta(Vector2 s) {
    if (s == sizeDelta_) return;
    KeepingLayout([&] { sizeDelta_ = s; });
}
// Parent 800 wide, anchors 0 to 1, size 600: the delta becomes -200. With such anchors a later
// change of the parent's size still changes this one.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - Mul(ParentSize(), anchorMax_ - anchorMin_)); }

void RectTransform::Stretch() {
    KeepingLayout([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    });
    // KeepingLayout has just restored the old anchored position, so zero is set afterwards.
    SetAnchoredPosition({0, 0});
}

}  // namespace engine
