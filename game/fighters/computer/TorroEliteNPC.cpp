/*
 * Supplies the moves of an elite whose other skill is a chain of animation events: StartTele
 * blinks it beside the opponent, DmgToTarget lands the locking strikes and Skill3 closes with a
 * push. Each of these handlers hands a constant row to MoveKit, so timing, damage and landing are
 * tuned in the rows. Class() describes the fighter to the templates and binds the clip events by
 * name.
 */
#include "game/fighters/computer/TorroEliteNPC.h"

#include "game/core/ObjTag.h"

namespace {
// With d 1.5, an opponent at x 4 is met at x 2.5 while isRight, else at x 5.5. The wait runs on
// scaled time.
constexpr TeleportDef kTeleport{.sound = {"teleport", SoundWay::Own},
                                .returnSound = {"teleport", SoundWay::Own},
                                .realtimeWait = false,
                                .landing = {.rule = Landing::Facing, .d = 1.5f}};
// One hit deals a sixth of the index 7 damage, so 600 lands as 100.
constexpr StrikeDef kStrike{
    .sound = {"punch", SoundWay::Own}, .factor = 1.0f / 6, .lock = true, .lockTime = 1, .combo = true};
// The effect is the template's skill3Tag, turned toward the opponent.
constexpr StrikeDef kPush{.effect = nullptr,
                          .effectTurned = true,
                          .effectAfterHit = true,
                          .factor = 1.0f / 6,
                          .push = true,
                          .lock = true,
                          .ignoreDef = true,
                          .lockTime = 1,
                          .combo = true};
}  // namespace

void TorroEliteNPC::Skill3() { MoveKit::Strike(*this, kPush, EffectEnumName(skill3Tag)); }
void TorroEliteNPC::StartTele() { MoveKit::StartTele(*this, kTeleport); }
void TorroEliteNPC::StopTele() { MoveKit::StopTele(*this, kTeleport); }
void TorroEliteNPC::DmgToTarget() { MoveKit::Strike(*this, kStrike); }

FighterClass TorroEliteNPC::Class() {
    return FighterClass::Of<TorroEliteNPC>(
        "TorroEliteNPC", false,
        [] {
            engine::AnimationEvents::Register<TorroEliteNPC>("StartTele", &TorroEliteNPC::StartTele);
            engine::AnimationEvents::Register<TorroEliteNPC>("StopTele", &TorroEliteNPC::StopTele);
            engine::AnimationEvents::Register<TorroEliteNPC>("DmgToTarget", &TorroEliteNPC::DmgToTarget);
        },
        {{"skill3Tag", &FieldOf<TorroEliteNPC, &TorroEliteNPC::skill3Tag>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"});
}
