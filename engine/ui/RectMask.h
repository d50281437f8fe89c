#pragma once
// Clips the interface below it to this object's rectangle: what lies outside
// is neither drawn nor hit by the pointer.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
