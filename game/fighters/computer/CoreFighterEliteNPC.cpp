/*
 * Runs a melee other skill from animation events instead of a Skill3 override. The clip is meant
 * to call the dash, the impact effect, the strike and the push in turn, and each handler passes a
 * constant definition or tag to MoveKit.
 */
#include "game/fighters/computer/CoreFighterEliteNPC.h"

#include "game/core/ObjTag.h"

namespace {
constexpr DashDef kDash{.end = {.rule = Landing::FarSide, .d = 3},
                        .duration = 0.2f,
                        .stop = TargetStop::None,
                        .enableCollider = false,
                        .fireChargeEffect = false};
constexpr StrikeDef kStrike{.effect = nullptr, .factor = 0.2f, .knockBack = true, .lock = true, .combo = true};
// Only this hit carries endsInvulnerability, so the earlier strike leaves the protection on. With
// kStrike the two hits make 0.2 + 0.2 = 0.4 of the damage.
constexpr StrikeDef kPush{.sound = {"hardPunch", SoundWay::Manager},
                          .effect = nullptr,
                          .factor = 0.2f,
                          .push = true,
                          .lock = true,
                          .lockTime = 0.4f,
                          .combo = true,
                          .endsInvulnerability = true};
}  // namespace

// Freezes the opponent before the dash starts; the check covers a fighter with no current target.
void CoreFighterEliteNPC::StartTele() {
    if (BaseController* target = targetBase.Get()) target->isFreezeeControll = true;
    MoveKit::Dash(*this, kDash);
}
// Shows the effect at the stored target position, turning the enum into the name ShowEffect takes.
void CoreFighterEliteNPC::StopTele() { MoveKit::ShowEffect(EffectEnumName(skill3Tag), savePosTarget); }
void CoreFighterEliteNPC::DmgToTarget() { MoveKit::Strike(*this, kStrike); }
void CoreFighterEliteNPC::DmgToTargetPush() { MoveKit::Strike(*this, kPush); }

FighterClass CoreFighterEliteNPC::Class() {
    return FighterClass::Of<CoreFighterEliteNPC>(
        "CoreFighterEliteNPC", false,
        [] {
            engine::AnimationEvents::Register<CoreFighterEliteNPC>("StartTele", &CoreFighterEliteNPC::StartTele);
            engine::AnimationEvents::Register<CoreFighterEliteNPC>("StopTele", &CoreFighterEliteNPC::StopTele);
            engine::AnimationEvents::Register<CoreFighterEliteNPC>("DmgToTarget", &CoreFighterEliteNPC::DmgToTarget);
            engine::AnimationEvents::Register<CoreFighterEliteNPC>("DmgToTargetPush",
                                                                   &CoreFighterEliteNPC::DmgToTargetPush);
        },
        {{"skill3Tag", &FieldOf<CoreFighterEliteNPC, &CoreFighterEliteNPC::skill3Tag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
