#pragma once
// A projectile type of its own name; it works exactly as SkillShoot.
#include "game/fight/skills/SkillShoot.h"

class GokiAnotherSkill : public SkillShoot {};
