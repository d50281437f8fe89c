#pragma once
// Lets particle systems collide with physics colliders: installs the physics
// world as the particles' collision source for one runtime.
#include "engine/core/Runtime.h"

namespace engine {

void LinkParticlesToPhysics(Runtime& runtime);

}  // namespace engine
