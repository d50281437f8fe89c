/*
 * Releases a beam from the ultimate anchor in Skill2 and a projectile from the other anchor in
 * Skill3, with damage indices 6 and 7. Class names the same keys with the matching kinds, so a
 * change of key or kind in a definition has to be made there too.
 */
#include "game/fighters/computer/NPCPisolo.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Beam, .key = "PisoloUltimate",
                               .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile, .key = "PisoloAnotherSkill",
                            .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};
}  // namespace

void NPCPisolo::Skill2() { MoveKit::Release(*this, kUltimate); }
void NPCPisolo::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NPCPisolo::Class() {
    return FighterClass::Of<NPCPisolo>(
        "NPCPisolo", false, nullptr,
        {},
        {{"ShootKiBlast", "Shot"}, {"PisoloUltimate", "Beam"}, {"PisoloAnotherSkill", "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
