#pragma once
// The cameras and camera controllers of a runtime, and the shake presets.
// Controllers move on the fixed step (Phase::Physics, after the bodies) or
// at the end of the frame (Phase::Camera), as each one is set; shakes and
// the final view are worked out in Phase::Camera of every frame.
#include <vector>

#include "engine/camera/CameraShakePresets.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class Camera;
class CameraController;

class CameraSystem : public System {
public:
    explicit CameraSystem(Runtime& rt);
    ~CameraSystem() override;

    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(CameraController* c);
    void Unregister(CameraController* c);
    Camera* mainCamera() const;
    CameraController* mainController() const;

    // Loaded from CameraShakePresets::DefaultPath() the first time they are needed.
    CameraShakePresets& presets();

private:
    void FixedStep();
    void FrameStep();

    Runtime& rt_;
    Runtime::HookId physicsHook_ = 0, cameraHook_ = 0;
    std::vector<Weak<Camera>> cameras_;
    std::vector<Weak<CameraController>> controllers_;
    CameraShakePresets presets_;
    bool presetsLoaded_ = false;
};

}  // namespace engine
