#pragma once
// The relay of a beam's collider, for beams of type UlitmateAndread21.
#include "game/fight/skills/BeamRelay.h"
#include "game/fight/skills/UlitmateAndread21.h"

class CollisionUltimateAndread21 : public BeamRelay<UlitmateAndread21> {
public:
    engine::Weak<UlitmateAndread21>& ultimateAndread21 = beam;
};
