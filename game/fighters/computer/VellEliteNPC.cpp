/*
 * Fires the projectile ultimate on Skill2 and dashes on the TeleEffect event, whose finished tween
 * sets the ultimate's integer to 2.
 */
#include "game/fighters/computer/VellEliteNPC.h"

#include "game/core/ObjTag.h"

namespace {
// With Facing and d 1, an opponent at x 4 is approached to x 3 while isRight, else to x 5.
constexpr DashDef kDash{.end = {.rule = Landing::Facing, .d = 1},
                        .duration = 0.3f,
                        .invulnerable = false,
                        .sound = {},
                        .enableCollider = false,
                        .fireChargeEffect = false,
                        .endsMove = true};
}  // namespace

void VellEliteNPC::Skill2() { FireUltimate(tagUltimateElite); }
void VellEliteNPC::TeleEffect() { MoveKit::Dash(*this, kDash); }

FighterClass VellEliteNPC::Class() {
    return FighterClass::Of<VellEliteNPC>(
        "VellEliteNPC", false,
        [] { engine::AnimationEvents::Register<VellEliteNPC>("TeleEffect", &VellEliteNPC::TeleEffect); },
        {{"tagUltimateElite", &FieldOf<VellEliteNPC, &VellEliteNPC::tagUltimateElite>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc"});
}
