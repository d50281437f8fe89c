/*
 * Moves a camera after weighted targets, or lets a cinematic move it, and lays shakes on top. Step
 * updates pos_ and size_, StepShakes updates shakeOffset_, and both end in ApplyView, which writes
 * the result to the object and its Camera. The shake is kept out of pos_, so the follow never
 * chases it. After Awake pos_ is the source of truth: an x or y set on the object from elsewhere
 * is overwritten by the next ApplyView.
 */
#include "engine/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
// Share of the remaining gap closed in dt with the given smoothness.
float Follow(float dt, float smoothness) { return smoothness <= 0 ? 1.0f : 1.0f - std::exp(-dt / smoothness); }

// Keeps the view's edges, not just its centre, inside the limits. With limits 0 and 10, a half
// size of 2 allows centres from 2 to 8. A half size of 8 cannot fit, so the view sits midway at 5;
// that test also keeps std::clamp from getting a low bound above its high one, which is undefined.
inline float ClampAxis(float v, float half, bool useMin, float lo, bool useMax, float hi) {
    if (useMin && useMax) {
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + half, hi - half);
    }
    if (useMin) return std::max(v, lo + half);
    if (useMax) return std::min(v, hi - half);
    return v;
}
}  // namespace

void CameraController::Awake() {
    shakes_.reserve(16);
    targets_.reserve(8);
    Camera& cam = camera();
    // The size set on the camera before this point becomes the base size.
    baseSize_ = cam.orthographicSize;
    size_ = baseSize_;
    Vector3 p = transform().position();
    pos_ = {p.x, p.y};
    Runtime::Current().Get<CameraSystem>().Register(this);
}

void CameraController::OnDestroy() {
    if (auto* sys = Runtime::Current().Find<CameraSystem>()) sys->Unregister(this);
}

Camera& CameraController::FindCamera() {
    Camera* c = GetComponent<Camera>();
    if (!c) c = gameObject().AddComponent<Camera>();
    camera_ = c;
    return *c;
}

CameraController* CameraController::Main() {
    auto* sys = Runtime::Current().Find<CameraSystem>();
    return sys ? sys->mainController() : nullptr;
}

void CameraController::AddCameraTarget(GameObject* target, float horizontalWeight, float verticalWeight, Vector2 off) {
    if (!target) return;
    targets_.push_back({target, horizontalWeight, verticalWeight, off});
}

void CameraController::RemoveCameraTarget(GameObject* target) {
    // Drops entries whose object is gone along with every entry for this target.
    std::erase_if(targets_, [target](const Target& t) { return !t.object || t.object.Get() == target; });
}

void CameraController::RemoveAllCameraTargets() { targets_.clear(); }

int CameraController::targetCount() const {
    int n = 0;
    for (const Target& t : targets_)
        if (t.object) ++n;
    return n;
}

// Takes the weighted mean of the living targets, each axis on its own. Targets at x 0 with weight
// 1 and x 10 with weight 3 give 30 / 4 = 7.5, before the offset is added.
Vector2 CameraController::FollowPosition() const {
    float sx = 0, sy = 0, wx = 0, wy = 0;
    for (const Target& t : targets_) {
        GameObject* go = t.object.Get();
        if (!go) continue;
        Vector3 p = go->transform().position();
        sx += (p.x + t.offset.x) * t.horizontalWeight;
        sy += (p.y + t.offset.y) * t.verticalWeight;
        wx += t.horizontalWeight;
        wy += t.verticalWeight;
    }
    // An axis without weight stays where the camera is.
    return {wx > 0 ? sx / wx + offset.x : pos_.x, wy > 0 ? sy / wy + offset.y : pos_.y};
}

void CameraController::CenterOnTargets() {
    pos_ = FollowPosition();
    size_ = FollowOrthographicSize();
    // The size must be set first, because the limits on the centre depend on how much the view
    // shows.
    if (useNumericBoundaries) pos_ = ClampToBoundaries(pos_, size_);
    ApplyView();
}

void CameraController::SetZoom(float z) {
    // Zero and negative values are ignored and the old zoom stays.
    if (z > 0) zoom_ = z;
}

void CameraController::SetBaseOrthographicSize(float size) {
    if (size > 0) baseSize_ = size;
}

Vector2 CameraController::ClampToBoundaries(Vector2 p, float orthographicSize) const {
    const Camera* cam = camera_.Get();
    float aspect = cam ? cam->aspect : 16.0f / 9.0f;
    float hw = orthographicSize * aspect, hh = orthographicSize;
    return {ClampAxis(p.x, hw, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary),
            ClampAxis(p.y, hh, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary)};
}

void CameraController::SetCinematic(CameraCinematic* c) {
    CameraCinematic* old = cinematic_.Get();
    // The old cinematic's Stop calls ReleaseCinematic, which clears cinematic_, so the new one is
    // stored only afterwards.
    if (old && old != c) old->Stop();
    cinematic_ = c;
}

void CameraController::ReleaseCinematic(CameraCinematic* c) {
    // Only the current holder can let go, so a late call from a replaced cinematic leaves its
    // successor in place.
    if (cinematic_.Get() == c) cinematic_ = nullptr;
}

float CameraController::FollowShare::Get(float stepDt, float stepSmoothness) {
    // The exponential is worked out again only when the step or the smoothness changes. A step of
    // 0.02 with smoothness 0.2 closes 1 - e^-0.1, about 0.095 of the gap; a smoothness of 0 or
    // less closes it all at once.
    if (stepDt != dt || stepSmoothness != smoothness) {
        dt = stepDt;
        smoothness = stepSmoothness;
        share = Follow(stepDt, stepSmoothness);
    }
    return share;
}

void CameraController::Step(float dt) {
    std::erase_if(targets_, [](const Target& t) { return !t.object; });
    CameraCinematic* cin = cinematic_.Get();
    if (cin && cin->isPlaying()) {
        // The cinematic starts from the current view and its result is stored back, so the follow
        // later resumes from where it left the view.
        Vector2 p = pos_;
        float s = size_;
        // Read before Tick, which may finish the cinematic and run its listeners.
        bool bounded = cin->useNumericBoundaries;
        cin->Tick(dt, *this, p, s);
        pos_ = p;
        size_ = s;
        if (useNumericBoundaries && bounded) pos_ = ClampToBoundaries(pos_, size_);
    } else {
        Vector2 f = FollowPosition();
        pos_.x += (f.x - pos_.x) * followX_.Get(dt, horizontalFollowSmoothness);
        pos_.y += (f.y - pos_.y) * followY_.Get(dt, verticalFollowSmoothness);
        size_ += (FollowOrthographicSize() - size_) * followSize_.Get(dt, zoomSmoothness);
        if (useNumericBoundaries) pos_ = ClampToBoundaries(pos_, size_);
    }
    ApplyView();
}

bool CameraController::Shake(std::string_view presetName) {
    const CameraShakePreset* p = Runtime::Current().Get<CameraSystem>().presets().Find(presetName);
    if (!p) {
        Log::Warn("camera: no shake preset named \"{}\"", presetName);
        return false;
    }
    Shake(*p);
    return true;
}

void CameraController::Shake(const CameraShakePreset& preset) {
    // Also keeps StepShakes from dividing by a zero duration.
    if (preset.duration <= 0) return;
    ENGINE_TRACE("camera_shake", {"preset", preset.name});
    // Each shake starts at its own phase, so stacked shakes do not move in step.
    shakes_.push_back({{preset.amplitude, preset.frequency, preset.duration, preset.realTime}, 0,
                       static_cast<float>(shakeCount_++) * 1.7f});
}

void CameraController::StopShaking() {
    shakes_.clear();
    // The offset goes at once, without a fade, and the view returns to pos_.
    shakeOffset_ = {};
    ApplyView();
}

void CameraController::StepShakes(float deltaTime, float unscaledDeltaTime) {
    Vector2 off;
    for (ActiveShake& s : shakes_) s.elapsed += s.preset.realTime ? unscaledDeltaTime : deltaTime;
    // Ended shakes go before the sum, so the fade factor below never drops to zero or turns
    // negative.
    std::erase_if(shakes_, [](const ActiveShake& s) { return s.elapsed >= s.preset.duration; });
    for (const ActiveShake& s : shakes_) {
        // Fades in a straight line: 0.25 s into a 0.5 s shake, half the amplitude is left.
        float k = 1 - s.elapsed / s.preset.duration;
        float w = 2 * Mathf::PI * s.preset.frequency * s.elapsed;
        off.x += s.preset.amplitude.x * k * std::sin(w + s.phase);
        // The different rate and phase keep the vertical motion out of step with the horizontal,
        // so the view does not just slide along one diagonal.
        off.y += s.preset.amplitude.y * k * std::sin(w * 1.3f + s.phase + 1.1f);
    }
    shakeOffset_ = off;
    ApplyView();
}

Vector3 CameraController::ViewPosition() const {
    return {pos_.x + shakeOffset_.x, pos_.y + shakeOffset_.y, transform().position().z};
}

void CameraController::ApplyView() {
    Camera& cam = camera();
    Transform& tr = transform();
    // Keeps the object's own z; only x and y belong to the follow.
    tr.SetPosition({pos_.x, pos_.y, tr.position().z});
    cam.orthographicSize = size_;
    cam.shakeOffset = {shakeOffset_.x, shakeOffset_.y, 0};
}

}  // namespace engine
