#include "game/fighters/computer/NpcGoki.h"

#include "game/core/ObjTag.h"

namespace {
// The index swap (7 for the ultimate, 6 for the other skill) is this twin's own.
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate,
                               .kind = ReleaseKind::Beam,
                               .origin = Spot::UltimatePoint,
                               .aim = Aim::FromOwn,
                               .dmgIndex = 7,
                               .record = true,
                               .hold = 1};
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Projectile,
                            .key = "GokiAnotherSkill",
                            .origin = Spot::OtherPoint,
                            .aim = Aim::FromOrigin,
                            .dmgIndex = 6};
}  // namespace

void NpcGoki::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skillUltimate)); }
void NpcGoki::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcGoki::Class() {
    return FighterClass::Of<NpcGoki>("NpcGoki", false, nullptr,
                                     {{"skillUltimate", &FieldOf<NpcGoki, &NpcGoki::skillUltimate>, "Beam"}},
                                     {{ObjTag::ShootKiBlast, "Shot"}, {kOther.key, "Projectile"}},
                                     {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
