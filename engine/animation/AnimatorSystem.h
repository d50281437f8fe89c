#pragma once
// Steps every active, enabled animator once per frame in the animation phase,
// in creation order, by the scaled or the real frame time (its update mode).
#include "engine/animation/OrderedComponentList.h"
#include "engine/core/Runtime.h"

namespace engine {

class Animator;

class AnimatorSystem : public System {
public:
    // Animators run first in the animation phase, skeletons after them.
    static constexpr int kHookOrder = 0;

    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem() override;

    void Add(Animator* animator) { animators_.Add(animator); }
    void Remove(Animator* animator) { animators_.Remove(animator); }
    size_t count() const { return animators_.size(); }

    void Update();

private:
    Runtime& runtime_;
    Runtime::HookId hook_ = 0;
    OrderedComponentList<Animator> animators_;
};

}  // namespace engine
