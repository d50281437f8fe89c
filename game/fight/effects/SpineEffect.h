#pragma once
// A skeletal effect that plays `anim` once on real time each time it is
// switched on (it keeps playing while the time scale is 0). It stays on until
// switched off from outside or reused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

class SpineEffect : public engine::Component {
public:
    engine::Weak<engine::SkeletonAnimation> skeletonAnim;  // template (the one below when unset)
    std::string anim;

    void Awake() override;
    void OnEnable() override;
};
