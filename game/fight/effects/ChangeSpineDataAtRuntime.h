#pragma once
// Switches a world skeleton to other skeleton data (for an animation event
// or a control).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

class ChangeSpineDataAtRuntime : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnim = nullptr;  // taken on the first frame
    std::shared_ptr<const engine::SkeletonData> skeletonData;

    void ChangeData();

    void Start() override;
};
