#pragma once
// An orthographic 2D camera: it looks at its object's position, shows
// orthographicSize world units above and below the centre and aspect times
// that to each side (16:9 landscape by default). The shake offset is added
// to the view without moving the object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;
    float aspect = 16.0f / 9.0f;
    Vector3 shakeOffset;

    // Where the renderer centres the view (shake included).
    Vector3 ViewPosition() const;
    // Half width and half height of the view in world units.
    Vector2 HalfExtents() const { return {orthographicSize * aspect, orthographicSize}; }
    // (0, 0) bottom left of the view, (1, 1) top right.
    Vector2 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector2 viewport) const;

    // The newest active camera of the runtime, or null.
    static Camera* main();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
