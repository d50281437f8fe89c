#pragma once
// How a particle system is drawn; the window front end reads it. lengthScale
// stretches particles along their motion (a beam's visible length).
#include "engine/core/Component.h"

namespace engine {

class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer> {
public:
    float lengthScale = 1;
};

}  // namespace engine
