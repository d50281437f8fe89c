/*
 * Runs the listed skeletons from an Animation-phase hook, feeding each the frame's scaled or
 * unscaled delta.
 */
#include "engine/animation/SkeletonSystem.h"

#include "engine/animation/SkeletonAnimation.h"

namespace engine {

SkeletonSystem::SkeletonSystem(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(Phase::Animation, [this] { Update(); }, kHookOrder);
}

// The hook's lambda captures this, so it must not outlive the system.
SkeletonSystem::~SkeletonSystem() { runtime_.RemoveHook(hook_); }

void SkeletonSystem::Update() {
    const TimeState& time = runtime_.time();
    skeletons_.ForEach([&time](SkeletonAnimation& s) {
        if (!s.isActiveAndEnabled()) return;
        s.Advance(s.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    });
}

}  // namespace engine
