/*
 * Maps points between the world and the 0 to 1 viewport, and keeps the camera registered with
 * CameraSystem from Awake to OnDestroy. Both mappings centre on ViewPosition, so a shake shifts
 * them too.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Vector3 Camera::ViewPosition() const { return transform().position() + shakeOffset; }

Vector2 Camera::WorldToViewport(Vector3 world) const {
    Vector3 c = ViewPosition();
    Vector2 h = HalfExtents();
    // Avoids dividing by zero.
    if (h.x <= 0 || h.y <= 0) return {};
    // With centre x 2 and half width 8, world x 6 gives 4 / 16 + 0.5 = 0.75.
    return {(world.x - c.x) / (2 * h.x) + 0.5f, (world.y - c.y) / (2 * h.y) + 0.5f};
}

Vector3 Camera::ViewportToWorld(Vector2 v) const {
    Vector3 c = ViewPosition();
    Vector2 h = HalfExtents();
    return {c.x + (v.x - 0.5f) * 2 * h.x, c.y + (v.y - 0.5f) * 2 * h.y, 0};
}

Camera* Camera::main() {
    auto* sys = Runtime::Current().Find<CameraSystem>();
    return sys ? sys->mainCamera() : nullptr;
}

void Camera::Awake() { Runtime::Current().Get<CameraSystem>().Register(this); }

void Camera::OnDestroy() {
    if (auto* sys = Runtime::Current().Find<CameraSystem>()) sys->Unregister(this);
}

}  // namespace engine
