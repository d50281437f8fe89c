/*
 * Fires two beams from the same charge point, one for each special move. Neither row has a fixed
 * key: Skill2 and Skill3 turn their tag fields into key names at the moment of release, so a value
 * set by a template is the one fired. Class() lists those fields as "Beam", which must stay in
 * step with the rows' kind.
 */
#include "game/fighters/computer/NpcWix.h"

#include "game/core/ObjTag.h"

namespace {
constexpr ReleaseDef kUltimate{.slot = MoveSlot::Ultimate,
                               .kind = ReleaseKind::Beam,
                               .origin = Spot::UltimatePoint,
                               .aim = Aim::FromOwn,
                               .dmgIndex = 6,
                               .record = true};
// Starts where the ultimate's charge point is, and hides the other skill's effect.
constexpr ReleaseDef kOther{.slot = MoveSlot::OtherSkill,
                            .kind = ReleaseKind::Beam,
                            .origin = Spot::UltimatePoint,
                            .aim = Aim::FromOwn,
                            .dmgIndex = 7,
                            .record = true};
}  // namespace

void NpcWix::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skill2Tag)); }
// The slot is the other skill's though the origin is the ultimate's, so moving parTuluc shifts the
// start of both beams.
void NpcWix::Skill3() { MoveKit::Release(*this, kOther, EffectEnumName(skill3Tag)); }

FighterClass NpcWix::Class() {
    return FighterClass::Of<NpcWix>("NpcWix", false, nullptr,
                                    {{"skill2Tag", &FieldOf<NpcWix, &NpcWix::skill2Tag>, "Beam"},
                                     {"skill3Tag", &FieldOf<NpcWix, &NpcWix::skill3Tag>, "Beam"}},
                                    {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
