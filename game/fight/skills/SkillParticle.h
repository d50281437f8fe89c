#pragma once
// A particle burst: its last counted hit and every hit beyond the limit push
// (lock 0.3 s); the earlier ones are plain combo hits.
#include "game/fight/skills/ParticleBurstSkill.h"

class SkillParticle : public ParticleBurstSkill {
public:
    SkillParticle() : ParticleBurstSkill({.restartOnShoot = false, .lastHitPushes = true, .beyondLimitPushes = true}) {}
};
