/*
 * Flattens the registered canvases into one draw list and resolves the pointer against that same
 * list, so the topmost thing drawn is the first one tested. DrawList rebuilds the list on each
 * call: Visit walks a canvas depth first, handing opacity, blocking and clipping down, and Raycast
 * reads the result from the back. Taps at a point or on an object finish within one call, while
 * PointerDown, PointerMove and PointerUp share press state and decide between a click and a drag.
 * That state and the canvas list hold weak references, because handlers may destroy objects
 * midway.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void UISystem::RegisterCanvas(Canvas* c) {
    for (auto& w : canvases_)
        if (w.Get() == c) return;
    canvases_.emplace_back(c);
}

void UISystem::UnregisterCanvas(Canvas* c) {
    // Entries whose canvas has already died go in the same pass, so the list does not collect dead
    // references.
    std::erase_if(canvases_, [c](const Weak<Canvas>& w) { return !w || w.Get() == c; });
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (auto& w : canvases_) {
        Canvas* c = w.Get();
        if (c && c->enabled() && !c->IsDestroying() && c->gameObject().activeInHierarchy() && c->isRootCanvas())
            out.push_back(c);
    }
    // Stable, so canvases of equal sortingOrder keep their registration order and the later one is
    // drawn on top.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

const std::vector<UIDrawItem>& UISystem::DrawList() {
    draw_.clear();
    for (Canvas* c : RootCanvases()) Visit(c->gameObject(), *c, VisitState{});
    return draw_;
}

void UISystem::Visit(const GameObject& go, const Canvas& canvas, VisitState st) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    const auto& comps = go.components();
    for (const auto& c : comps) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->IsDestroying()) continue;
        if (g->ignoreParentGroups) {
            st.alpha = g->alpha();
            st.blocks = g->blocksRaycasts;
        } else {
            st.alpha *= g->alpha();
            st.blocks = st.blocks && g->blocksRaycasts;
        }
    }
    const RectTransform* rt = go.GetComponent<RectTransform>();
    for (const auto& c : comps) {
        auto* gr = dynamic_cast<const Graphic*>(c.get());
        if (!gr || !gr->enabled() || gr->IsDestroying() || !rt) continue;
        UIDrawItem item;
        item.graphic = gr;
        item.canvas = &canvas;
        item.rect = rt->CanvasRect();
        item.color = gr->color();
        item.color.a *= st.alpha;
        item.clipped = st.clipped;
        item.clip = st.clip;
        item.raycastable = gr->raycastTarget && st.blocks;
        draw_.push_back(item);
    }
    // The clip changes only after this object's own graphics were added, so a mask cuts what lies
    // below it and not itself. Nested masks narrow to their common rectangle.
    if (rt && go.GetComponent<RectMask>()) {
        Rect r = rt->CanvasRect();
        st.clip = st.clipped ? Rect::Intersect(st.clip, r) : r;
        st.clipped = true;
    }
    for (Transform* ch : go.transform().children()) Visit(ch->gameObject(), canvas, st);
}

GameObject* UISystem::Raycast(Vector2 p) {
    const auto& list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->raycastable || !it->rect.Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        return &it->graphic->gameObject();
    }
    return nullptr;
}

// Climbs from `go` to the root and returns the first enabled handler. With wantDrag, a handler
// that declines drags is passed over, so an ancestor that wants them can take the gesture from a
// control inside it.
Component* UISystem::HandlerOf(GameObject* go, bool wantDrag) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (!c->enabled() || c->IsDestroying()) continue;
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && (!wantDrag || h->WantsDrag())) return c.get();
        }
    }
    return nullptr;
}

ClickResult UISystem::Tap(GameObject* hit, Vector2 p) {
    Component* hc = HandlerOf(hit, false);
    if (!hc) return ClickResult::Blocked;
    // A Selectable gets Press alone, with no down or up event, and Press decides whether the tap
    // counted.
    if (auto* s = dynamic_cast<Selectable*>(hc)) return s->Press() ? ClickResult::Clicked : ClickResult::NotInteractable;
    // Any of these callbacks may destroy the component, so `h` is used again only while the weak
    // reference holds.
    Weak<Component> keep(hc);
    auto* h = dynamic_cast<PointerHandler*>(hc);
    h->OnPointerDown(p);
    if (keep) h->OnPointerUp(p);
    if (keep) h->OnPointerClick(p);
    return ClickResult::Clicked;
}

ClickResult UISystem::ClickAt(Vector2 p) {
    GameObject* hit = Raycast(p);
    if (!hit) return ClickResult::Missed;
    return Tap(hit, p);
}

ClickResult UISystem::ClickPath(std::string_view path) {
    ClickResult r = ClickObject(GameObject::Find(path));
    ENGINE_TRACE("ui_click_path", {"path", path}, {"result", static_cast<int>(r)});
    return r;
}

ClickResult UISystem::ClickObject(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return ClickResult::NotFound;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) return ClickResult::NotFound;
    Component* target = HandlerOf(go, false);
    if (!target) return ClickResult::NotInteractable;
    Vector2 p = rt->CanvasCenter();
    GameObject* hit = Raycast(p);
    // Handlers are compared rather than objects: a label lying on a button still resolves to the
    // button, so it does not block it.
    if (!hit || HandlerOf(hit, false) != target) return ClickResult::Blocked;
    return Tap(hit, p);
}

void UISystem::PointerDown(Vector2 p) {
    // A press arriving while one is held first ends the old one at lastPos_, which stays at the
    // press point until a drag begins.
    if (pressed_) PointerUp(lastPos_);
    pressed_ = true;
    dragging_ = false;
    downPos_ = lastPos_ = p;
    GameObject* hit = Raycast(p);
    pressObject_ = hit;
    Component* hc = HandlerOf(hit, false);
    pressHandler_ = hc;
    dragHandler_ = nullptr;
    if (hc) dynamic_cast<PointerHandler*>(hc)->OnPointerDown(p);
}

void UISystem::PointerMove(Vector2 p) {
    if (!pressed_) return;
    if (!dragging_) {
        // The distance is measured from the press point and must exceed the threshold: at 10, a
        // move of exactly 10 is still a click.
        if (Vector2::Distance(p, downPos_) <= dragThreshold) return;
        Component* dc = HandlerOf(pressObject_.Get(), true);
        if (!dc) return;
        dragging_ = true;
        dragHandler_ = dc;
        auto* h = dynamic_cast<PointerHandler*>(dc);
        h->OnBeginDrag(downPos_);
        // The first delta covers the whole way since the press, so the dragged thing does not lag
        // by the threshold. Press at (0,0), move to (12,0): OnDrag gets (12,0); a further move to
        // (15,0) gives (3,0).
        if (dragHandler_) h->OnDrag(p - downPos_);
        lastPos_ = p;
        return;
    }
    if (Component* dc = dragHandler_.Get()) dynamic_cast<PointerHandler*>(dc)->OnDrag(p - lastPos_);
    lastPos_ = p;
}

void UISystem::PointerUp(Vector2 p) {
    if (!pressed_) return;
    // Delivers the last stretch first, so a release far from the press point can still become a
    // drag instead of a click.
    PointerMove(p);
    pressed_ = false;
    Component* hc = pressHandler_.Get();
    if (hc) dynamic_cast<PointerHandler*>(hc)->OnPointerUp(p);
    if (dragging_) {
        dragging_ = false;
        if (Component* dc = dragHandler_.Get()) dynamic_cast<PointerHandler*>(dc)->OnEndDrag(p);
    } else if (hc && pressHandler_ && HandlerOf(Raycast(p), false) == hc) {
        if (auto* s = dynamic_cast<Selectable*>(hc)) s->Press();
        else dynamic_cast<PointerHandler*>(hc)->OnPointerClick(p);
    }
    pressObject_ = nullptr;
    pressHandler_ = nullptr;
    dragHandler_ = nullptr;
}

void UISystem::ApplyInputPointer() {
    Vector2 p{Input::PointerX(), Input::PointerY()};
    if (Input::GetPointerDown()) PointerDown(p);
    else if (pressed_ && Input::GetPointer()) PointerMove(p);
    // Not an else branch: a press and release within one frame must both be delivered, in that
    // order.
    if (pressed_ && Input::GetPointerUp()) PointerUp(p);
}

Vector2 UISystem::ScreenToCanvas(Vector2 s, Vector2 screenSize, Vector2 canvasSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return {};
    // The smaller ratio makes the whole canvas fit, and ox and oy are the bars left at the sides.
    // An 800x600 canvas in a 1600x1400 window has scale 2, ox 0 and oy 100, so pixel (400,100)
    // maps to (200,600), the top edge, since canvas y grows upward. Pixels in the bars map outside
    // the canvas.
    float scale = std::min(screenSize.x / canvasSize.x, screenSize.y / canvasSize.y);
    float ox = (screenSize.x - canvasSize.x * scale) * 0.5f;
    float oy = (screenSize.y - canvasSize.y * scale) * 0.5f;
    return {(s.x - ox) / scale, canvasSize.y - (s.y - oy) / scale};
}

}  // namespace engine
