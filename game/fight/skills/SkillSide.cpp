#include "game/fight/skills/SkillSide.h"

SkillSide SkillSide::Of(std::string_view tag) {
    if (tag == "Enemy") return {"SkillPlayer", "SkillEnemy", "OfPlayer"};
    return {"SkillEnemy", "SkillPlayer", "OfEnemy"};
}

bool SkillSide::IsSideTag(std::string_view tag) { return tag == "Enemy" || tag == "Player"; }
