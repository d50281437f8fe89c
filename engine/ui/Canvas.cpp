/*
 * Gives the canvas its rectangle and keeps it registered with the UISystem from Awake to
 * OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    Layout();
    Runtime::Current().Get<UISystem>().RegisterCanvas(this);
}

void Canvas::OnDestroy() {
    // Find can give null, unlike the Get in Awake, so a canvas destroyed without a UISystem has
    // nothing to leave.
    if (auto* ui = Runtime::Current().Find<UISystem>()) ui->UnregisterCanvas(this);
}

void Canvas::SetReferenceResolution(Vector2 r) {
    resolution_ = r;
    Layout();
}

void Canvas::Layout() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    // A nested canvas gets a RectTransform too, but its size and place are left alone.
    if (!isRootCanvas()) return;
    rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, resolution_);
    // Canvas pixels are world units of the interface: the root sits with its
    // bottom-left corner at the origin.
    transform().SetLocalScale({1, 1, 1});
    // The pivot is the centre, so 1920 x 1080 puts it at (960, 540); z is kept.
    transform().SetPosition({resolution_.x * 0.5f, resolution_.y * 0.5f, transform().position().z});
}

}  // namespace engine
