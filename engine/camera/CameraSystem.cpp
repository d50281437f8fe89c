/*
 * Keeps cameras and controllers as weak references in registration order and steps the controllers
 * from two runtime hooks. The fixed-step hook moves those in FixedStep mode; the frame hook moves
 * the EndOfFrame ones, then advances the shakes of every usable controller, whichever its mode.
 * The main camera and controller are searched for at each request.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class T>
bool Usable(const T* c) {
    return c && c->enabled() && !c->IsDestroying() && c->gameObject().activeInHierarchy();
}
// Registering again keeps the first place, so it does not make a component the newest.
template <class T>
void Add(std::vector<Weak<T>>& list, T* c) {
    for (auto& w : list)
        if (w.Get() == c) return;
    list.emplace_back(c);
}
// Also sweeps out entries whose component has died.
template <class T>
void Drop(std::vector<Weak<T>>& list, T* c) {
    std::erase_if(list, [c](const Weak<T>& w) { return !w || w.Get() == c; });
}
}  // namespace

CameraSystem::CameraSystem(Runtime& rt) : rt_(rt) {
    // After the physics world's own step (order 0) in each fixed step.
    physicsHook_ = rt_.AddHook(Phase::Physics, [this] { FixedStep(); }, 1000);
    cameraHook_ = rt_.AddHook(Phase::Camera, [this] { FrameStep(); });
    presets();  // read the shake presets now, not at the first shake of a fight
}

CameraSystem::~CameraSystem() {
    rt_.RemoveHook(physicsHook_);
    rt_.RemoveHook(cameraHook_);
}

void CameraSystem::Register(Camera* c) { Add(cameras_, c); }
void CameraSystem::Unregister(Camera* c) { Drop(cameras_, c); }
void CameraSystem::Register(CameraController* c) { Add(controllers_, c); }
void CameraSystem::Unregister(CameraController* c) { Drop(controllers_, c); }

Camera* CameraSystem::mainCamera() const {
    // Newest first: with A then B registered and B disabled, A is returned.
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it)
        if (Usable(it->Get())) return it->Get();
    return nullptr;
}

CameraController* CameraSystem::mainController() const {
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it)
        if (Usable(it->Get())) return it->Get();
    return nullptr;
}

CameraShakePresets& CameraSystem::presets() {
    if (!presetsLoaded_) {
        // Set before loading, so an unreadable file is tried and warned about once, not at each
        // call.
        presetsLoaded_ = true;
        presets_.LoadFile(CameraShakePresets::DefaultPath());
    }
    return presets_;
}

void CameraSystem::FixedStep() {
    float dt = rt_.time().fixedDeltaTime;
    // Indexed, with the size read again each time, so the loop holds no iterator that a
    // registration during Step could invalidate.
    for (size_t i = 0; i < controllers_.size(); ++i) {
        CameraController* c = controllers_[i].Get();
        if (Usable(c) && c->updateMode() == CameraUpdate::FixedStep) c->Step(dt);
    }
}

void CameraSystem::FrameStep() {
    const TimeState& t = rt_.time();
    for (size_t i = 0; i < controllers_.size(); ++i) {
        CameraController* c = controllers_[i].Get();
        if (!Usable(c)) continue;
        if (c->updateMode() == CameraUpdate::EndOfFrame) c->Step(t.unscaledDeltaTime);
        c->StepShakes(t.deltaTime, t.unscaledDeltaTime);
    }
}

}  // namespace engine
