#pragma once
// Moves the orthographic camera of its object: it follows the weighted
// centre of its targets, zooms, keeps the view inside numeric boundaries
// when they are on, shakes by named preset, and gives way to a playing
// cinematic (CameraCinematic).
//
// It moves either on each fixed step (with the fixed step as its time) or
// once at the end of each frame (on real time, so it keeps moving while the
// time scale is 0).
#include <string_view>
#include <vector>

#include "engine/camera/CameraShakePreset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class CameraCinematic;
class GameObject;

enum class CameraUpdate { FixedStep, EndOfFrame };

class CameraController : public Cloneable<CameraController> {
public:
    struct Target {
        Weak<GameObject> object;
        float horizontalWeight = 1;
        float verticalWeight = 1;
        Vector2 offset;
    };

    // Follow targets. A target whose object is destroyed is dropped.
    void AddCameraTarget(GameObject* target, float horizontalWeight = 1, float verticalWeight = 1, Vector2 offset = {});
    void RemoveCameraTarget(GameObject* target);
    void RemoveAllCameraTargets();
    int targetCount() const;
    const std::vector<Target>& targets() const { return targets_; }
    // The weighted centre of the targets plus the offset (the camera's position when there are none).
    Vector2 FollowPosition() const;
    // Moves there at once (boundaries applied) and resets the zoom smoothing.
    void CenterOnTargets();

    // Seconds the follow takes to close most of the gap on each axis (0 snaps).
    float horizontalFollowSmoothness = 0.15f;
    float verticalFollowSmoothness = 0.15f;
    float zoomSmoothness = 0.2f;
    Vector2 offset;

    // Zoom factor: the view shows baseOrthographicSize / zoom.
    float zoom() const { return zoom_; }
    void SetZoom(float zoom);
    float baseOrthographicSize() const { return baseSize_; }
    void SetBaseOrthographicSize(float size);

    // Numeric boundaries: the view's edges stay inside the enabled sides.
    bool useNumericBoundaries = false;
    bool useLeftBoundary = true, useRightBoundary = true, useTopBoundary = true, useBottomBoundary = true;
    float leftBoundary = -10, rightBoundary = 10, topBoundary = 10, bottomBoundary = -10;

    CameraUpdate updateMode() const { return mode_; }
    void SetUpdateMode(CameraUpdate mode) { mode_ = mode; }

    // Shakes by preset name; false (and nothing happens) for an unknown name.
    bool Shake(std::string_view presetName);
    void Shake(const CameraShakePreset& preset);
    void StopShaking();
    int activeShakeCount() const { return static_cast<int>(shakes_.size()); }
    Vector2 shakeOffset() const { return shakeOffset_; }

    // The view after the last step: centre (shake included) and orthographic size.
    Vector3 ViewPosition() const;
    float ViewOrthographicSize() const { return size_; }
    Camera& camera() {
        if (Camera* c = camera_.Get()) return *c;  // inline: the view is applied twice a frame
        return FindCamera();
    }

    // The controller of the current runtime's newest active camera controller.
    static CameraController* Main();

    // Called by the CameraSystem.
    void Step(float dt);
    void StepShakes(float deltaTime, float unscaledDeltaTime);
    // Cinematics take the camera while they play.
    void SetCinematic(CameraCinematic* c);
    void ReleaseCinematic(CameraCinematic* c);
    Vector2 position() const { return pos_; }
    float FollowOrthographicSize() const { return zoom_ > 0 ? baseSize_ / zoom_ : baseSize_; }
    Vector2 ClampToBoundaries(Vector2 p, float orthographicSize) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct ActiveShake {
        // The preset's motion only (its name stays with the preset: no allocation per shake).
        struct Motion {
            Vector2 amplitude;
            float frequency;
            float duration;
            bool realTime;
        } preset;
        float elapsed = 0;
        float phase = 0;
    };
    // Share of the gap closed in one step, kept for the last (dt, smoothness): a steady
    // fixed step asks the same question every time, so exp runs only when either changes.
    struct FollowShare {
        float dt = -1;
        float smoothness = -1;
        float share = 0;
        float Get(float stepDt, float stepSmoothness);
    };
    void ApplyView();
    Camera& FindCamera();

    std::vector<Target> targets_;
    std::vector<ActiveShake> shakes_;
    Weak<CameraCinematic> cinematic_;
    Weak<Camera> camera_;
    CameraUpdate mode_ = CameraUpdate::FixedStep;
    Vector2 pos_;
    float size_ = 5;
    float baseSize_ = 5;
    float zoom_ = 1;
    Vector2 shakeOffset_;
    int shakeCount_ = 0;
    FollowShare followX_, followY_, followSize_;
};

}  // namespace engine
