#pragma once
// The side rules of skill objects: a skill object is fired with the tag of
// the side it hits ("Enemy" by the player's fighter, "Player" by the
// computer's); from it come its own layer, the opposing skill layer whose
// objects stop it, and the name a shot takes.
#include <string>
#include <string_view>

struct SkillSide {
    const char* ownLayer;     // "SkillPlayer" or "SkillEnemy"
    const char* targetLayer;  // the other one
    const char* shotName;     // "OfPlayer" or "OfEnemy"

    // Any tag other than "Enemy" counts as the computer's side.
    static SkillSide Of(std::string_view tag);
    // True for the two side tags.
    static bool IsSideTag(std::string_view tag);
};
