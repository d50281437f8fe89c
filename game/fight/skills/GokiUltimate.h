#pragma once
// A beam type of its own name; it works exactly as SkillKame.
#include "game/fight/skills/AnotherSkillSarute.h"

class GokiUltimate : public AnotherSkillSarute {};
