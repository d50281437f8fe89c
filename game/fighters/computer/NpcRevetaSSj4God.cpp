/*
 * Fires both skills with pool keys read from the template fields at the moment of release. The
 * other skill borrows NPCReveta's row, so a change made there reaches this twin too, while the
 * ultimate has a row of its own.
 */
#include "game/fighters/computer/NpcRevetaSSj4God.h"

#include "game/fighters/computer/NPCReveta.h"

namespace {
// The shot leaves from the ultimate's point, but its aim is taken from the twin's own position.
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6, .hold = 1,
                               .recordHeld = false, .effectOff = EffectOff::Before};
}  // namespace

void NpcRevetaSSj4God::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(ultimateEnum)); }
void NpcRevetaSSj4God::Skill3() { MoveKit::Release(*this, NPCReveta::OtherRelease, EffectEnumName(otherSkillEnum)); }

FighterClass NpcRevetaSSj4God::Class() {
    return FighterClass::Of<NpcRevetaSSj4God>(
        "NpcRevetaSSj4God", false, nullptr,
        {{"ultimateEnum", &FieldOf<NpcRevetaSSj4God, &NpcRevetaSSj4God::ultimateEnum>, "Projectile"},
         {"otherSkillEnum", &FieldOf<NpcRevetaSSj4God, &NpcRevetaSSj4God::otherSkillEnum>, "Beam"}},
        {{"ShootKiBlast", "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
