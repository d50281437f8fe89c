#include "game/fighters/computer/NPCSamazu.h"

#include "game/core/ObjTag.h"

// The series runs to its end once started; a lightning hidden early (its
// lifetime, or the fighter hit: the base hides objSkillKame) lands no more.
void NPCSamazu::Skill3() { StartCoroutine(SamazuController::IESkill3(*this)); }

FighterClass NPCSamazu::Class() {
    return FighterClass::Of<NPCSamazu>(
        "NPCSamazu", false, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {SamazuController::StrikeKey, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
