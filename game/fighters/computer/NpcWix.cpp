#include "game/fighters/computer/NpcWix.h"

#include "game/core/ObjTag.h"
#include "game/fighters/kit/MoveKit.h"

namespace {
constexpr ChargeDef kUltimateCharge{.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true};
constexpr ChargeDef kOtherCharge{.slot = MoveSlot::OtherSkill, .zoom = 2.5f};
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

void NpcWix::ExitUltimate() {
    NPCController::ExitUltimate();
    MoveKit::NpcExit(*this, MoveSlot::Ultimate);
}
void NpcWix::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    MoveKit::NpcExit(*this, MoveSlot::OtherSkill);
}
void NpcWix::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    MoveKit::Charge(*this, kUltimateCharge);
}
void NpcWix::ExitInitUltimate() { MoveKit::EndCharge(*this, kUltimateCharge); }
void NpcWix::EnterInitOtherSkill() {
    NPCController::EnterInitOtherSkill();
    MoveKit::Charge(*this, kOtherCharge);
}
void NpcWix::ExitInitOtherSkill() { MoveKit::EndCharge(*this, kOtherCharge); }
void NpcWix::Skill1() { MoveKit::Shot(*this, ObjTag::ShootKiBlast); }
void NpcWix::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skill2Tag)); }
void NpcWix::Skill3() { MoveKit::Release(*this, kOther, EffectEnumName(skill3Tag)); }

FighterClass NpcWix::Class() {
    return FighterClass::Of<NpcWix>("NpcWix", false, nullptr,
                                    {{"skill2Tag", &FieldOf<NpcWix, &NpcWix::skill2Tag>, "Beam"},
                                     {"skill3Tag", &FieldOf<NpcWix, &NpcWix::skill3Tag>, "Beam"}},
                                    {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
