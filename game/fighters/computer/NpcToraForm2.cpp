/*
 * Fires two projectiles of different kinds, one left still and one aimed, from rows that name no
 * key. Each Skill method passes the key from its own tag field instead.
 */
#include "game/fighters/computer/NpcToraForm2.h"

namespace {
// Starts on the target, so it needs no aim. A Stationary release still uses a "Projectile"
// template, which is why skill2Tag is listed with that kind below.
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary, .origin = Spot::Target,
                               .aim = Aim::None, .dmgIndex = 6};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile, .origin = Spot::OtherPoint,
                            .aim = Aim::FromOwn, .dmgIndex = 7};
}  // namespace

void NpcToraForm2::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skill2Tag)); }
void NpcToraForm2::Skill3() { MoveKit::Release(*this, kOther, EffectEnumName(skill3Tag)); }

FighterClass NpcToraForm2::Class() {
    return FighterClass::Of<NpcToraForm2>(
        "NpcToraForm2", false, nullptr,
        {
         {"skill2Tag", &FieldOf<NpcToraForm2, &NpcToraForm2::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<NpcToraForm2, &NpcToraForm2::skill3Tag>, "Projectile"}
        },
        {{"ShootKiBlast", "Shot"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
