#include "game/fighters/computer/NpcGoki.h"

#include "game/core/ObjTag.h"
#include "game/fighters/kit/MoveKit.h"

namespace {
constexpr ChargeDef kUltimateCharge{.slot = MoveSlot::Ultimate, .ease = 3, .zoom = 2.5f, .kame = true};
constexpr ChargeDef kOtherCharge{.slot = MoveSlot::OtherSkill, .ease = 3, .zoom = 0.9f};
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

void NpcGoki::ExitUltimate() {
    NPCController::ExitUltimate();
    MoveKit::NpcExit(*this, MoveSlot::Ultimate);
}
void NpcGoki::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    MoveKit::NpcExit(*this, MoveSlot::OtherSkill);
}
void NpcGoki::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    MoveKit::Charge(*this, kUltimateCharge);
}
void NpcGoki::ExitInitUltimate() { MoveKit::EndCharge(*this, kUltimateCharge); }
void NpcGoki::EnterInitOtherSkill() {
    NPCController::EnterInitOtherSkill();
    MoveKit::Charge(*this, kOtherCharge);
}
void NpcGoki::ExitInitOtherSkill() { MoveKit::EndCharge(*this, kOtherCharge); }
void NpcGoki::Skill1() { MoveKit::Shot(*this, ObjTag::ShootKiBlast); }
void NpcGoki::Skill2() { MoveKit::Release(*this, kUltimate, EffectEnumName(skillUltimate)); }
void NpcGoki::Skill3() { MoveKit::Release(*this, kOther); }

FighterClass NpcGoki::Class() {
    return FighterClass::Of<NpcGoki>("NpcGoki", false, nullptr,
                                     {{"skillUltimate", &FieldOf<NpcGoki, &NpcGoki::skillUltimate>, "Beam"}},
                                     {{ObjTag::ShootKiBlast, "Shot"}, {kOther.key, "Projectile"}}, {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
