/*
 * Gives the Vell twin its projectile and its held beam, one constant row for each Skill method.
 * The fixed keys in the rows are repeated in Class() with the template kind that each release
 * needs.
 */
#include "game/fighters/computer/NpcVell.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile, .key = "VellUltimate",
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6,
                               .effectOff = EffectOff::Before};
// Sets both record and a 1 s hold, so this held beam is a recorded one, unlike a row that sets
// recordHeld to false.
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam, .key = "VellAnotherSkill",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7, .record = true,
                            .hold = 1};
}  // namespace

void NpcVell::Skill2() { MoveKit::Release(*this, kUltimate); }
void NpcVell::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcVell::Class() {
    return FighterClass::Of<NpcVell>(
        "NpcVell", false, nullptr,
        {},
        {{"ShootKiBlast", "Shot"}, {"VellUltimate", "Projectile"}, {"VellAnotherSkill", "Beam"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
