#pragma once
// The after-image trail of a skeleton: an on/off switch that a renderer reads
// (it leaves fading copies of the skeleton's pose while on).
#include "engine/core/Component.h"

namespace engine {

class AfterImageTrail : public Cloneable<AfterImageTrail> {
public:
    bool ghostingEnabled = false;
};

}  // namespace engine
