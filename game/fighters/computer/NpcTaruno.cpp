/*
 * Gives the Taruno twin its two moves, each a constant row fired whole by one Skill method. Both
 * rows carry fixed keys, so there are no key fields to list and Class() passes an empty list for
 * them.
 */
#include "game/fighters/computer/NpcTaruno.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile, .key = "UltimateTaruno",
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6,
                               .effectOff = EffectOff::Before};
// The kind must agree with the "Bullet" beside this key in Class(): a change to a beam, for
// instance, needs "Beam" there too.
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Bullet, .key = "AnotherTaruno",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};
}  // namespace

void NpcTaruno::Skill2() { MoveKit::Release(*this, kUltimate); }
void NpcTaruno::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcTaruno::Class() {
    return FighterClass::Of<NpcTaruno>(
        "NpcTaruno", false, nullptr,
        {},
        {{"ShootSkillShuriken", "Shot"}, {"UltimateTaruno", "Projectile"}, {"AnotherTaruno", "Bullet"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
