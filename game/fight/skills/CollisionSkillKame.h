#pragma once
// The relay of a beam's collider, for beams of type SkillKame.
#include "game/fight/skills/BeamRelay.h"
#include "game/fight/skills/SkillKame.h"

class CollisionSkillKame : public BeamRelay<SkillKame> {
public:
    engine::Weak<SkillKame>& anotherSkill = beam;
};
