#pragma once
// A beam type of its own name; it works exactly as SkillKame.
#include "game/fight/skills/SkillKame.h"

class AnotherSkillAndread21 : public SkillKame {};
