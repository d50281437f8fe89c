/*
 * Gives the Sarute twin its two releases, a projectile and a beam, each described by one constant
 * row that a Skill method passes to MoveKit::Release. The rows' keys are written out again in
 * Class() with their kinds, so a changed key or kind must change in both places.
 */
#include "game/fighters/computer/NpcSarute.h"

namespace {
// The 1.0f makes the factor a float third; 1 / 3 would be integer division and give 0.
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile, .key = "SaruteUltimate",
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6,
                               .factor = 1.0f / 3, .effectOff = EffectOff::Before};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam, .key = "SaruteAnotherSkill",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                            .hold = 1, .recordHeld = false};
}  // namespace

void NpcSarute::Skill2() { MoveKit::Release(*this, kUltimate); }
void NpcSarute::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcSarute::Class() {
    return FighterClass::Of<NpcSarute>(
        "NpcSarute", false, nullptr,
        {},
        {{"ShootSkillShuriken", "Shot"}, {"SaruteUltimate", "Projectile"}, {"SaruteAnotherSkill", "Beam"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
