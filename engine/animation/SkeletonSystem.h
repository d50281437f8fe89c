#pragma once
// Advances every active, enabled skeleton once per frame in the animation
// phase, after the animators, in creation order.
#include "engine/animation/OrderedComponentList.h"
#include "engine/core/Runtime.h"

namespace engine {

class SkeletonAnimation;

class SkeletonSystem : public System {
public:
    static constexpr int kHookOrder = 10;

    explicit SkeletonSystem(Runtime& runtime);
    ~SkeletonSystem() override;

    void Add(SkeletonAnimation* s) { skeletons_.Add(s); }
    void Remove(SkeletonAnimation* s) { skeletons_.Remove(s); }
    size_t count() const { return skeletons_.size(); }

    void Update();

private:
    Runtime& runtime_;
    Runtime::HookId hook_ = 0;
    OrderedComponentList<SkeletonAnimation> skeletons_;
};

}  // namespace engine
