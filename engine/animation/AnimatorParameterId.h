#pragma once

namespace engine {

class AnimatorController;

// A parameter found by name once (Animator::ParameterId), for callers that set
// it every frame. It belongs to the controller it was found on: an id of an
// unknown name or of another controller is ignored like an unknown name.
struct AnimatorParameterId {
    const AnimatorController* controller = nullptr;
    int index = -1;
    explicit operator bool() const { return index >= 0; }
};

}  // namespace engine
