#pragma once
// The relay of a beam's collider, for beams of type AnotherSkillSarute.
#include "game/fight/skills/BeamRelay.h"
#include "game/fight/skills/AnotherSkillSarute.h"

class CollisionAnotherSkill : public BeamRelay<AnotherSkillSarute> {
public:
    engine::Weak<AnotherSkillSarute>& anotherSkill = beam;
};
