#pragma once
// A particle burst that restarts from time 0 at each Shoot; every hit is a
// plain combo hit, of zero damage beyond the limit.
#include "game/fight/skills/ParticleBurstSkill.h"

class SkillParMigra : public ParticleBurstSkill {
public:
    SkillParMigra() : ParticleBurstSkill({.restartOnShoot = true, .lastHitPushes = false, .beyondLimitPushes = false}) {}
};
