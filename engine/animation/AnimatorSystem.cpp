/*
 * Ties the stepping of animators to the runtime's animation phase for as long as this object
 * lives.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(Phase::Animation, [this] { Update(); }, kHookOrder);
}

// The hook's lambda captures this, so it must be gone before the object is.
AnimatorSystem::~AnimatorSystem() { runtime_.RemoveHook(hook_); }

void AnimatorSystem::Update() {
    const TimeState& time = runtime_.time();
    animators_.ForEach([&time](Animator& a) {
        if (!a.isActiveAndEnabled()) return;
        a.Tick(a.updateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    });
}

}  // namespace engine
