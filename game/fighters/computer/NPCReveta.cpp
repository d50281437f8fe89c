/*
 * Releases both skills from pools named by the template fields, which is why the definitions carry
 * no key and the enum's name is passed with them. isSkill2Kame is read at each release, and both
 * forms of the ultimate share origin, aim, damage index and hold.
 */
#include "game/fighters/computer/NPCReveta.h"

namespace {
constexpr ReleaseDef kBeam{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Beam, .origin = Spot::UltimatePoint,
                           .aim = Aim::FromOwn, .dmgIndex = 6, .record = true, .hold = 1};
// Held for 1 s but not recorded, so a hit on the twin does not take it away.
constexpr ReleaseDef kProjectile{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                 .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6, .hold = 1,
                                 .recordHeld = false};
}  // namespace

void NPCReveta::Skill2() { MoveKit::Release(*this, isSkill2Kame ? kBeam : kProjectile, EffectEnumName(ultimateEnum)); }
void NPCReveta::Skill3() { MoveKit::Release(*this, OtherRelease, EffectEnumName(otherSkillEnum)); }

FighterClass NPCReveta::Class() {
    return FighterClass::Of<NPCReveta>(
        "NPCReveta", false, nullptr,
        {{"ultimateEnum", &FieldOf<NPCReveta, &NPCReveta::ultimateEnum>, "Beam"},
         {"otherSkillEnum", &FieldOf<NPCReveta, &NPCReveta::otherSkillEnum>, "Beam"}},
        {{"ShootKiBlast", "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
