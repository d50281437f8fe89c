#pragma once
// The ultimate sends three projectiles up from its charge effect once the
// charge is over and drops three on the opponent after its release; the
// other skill teleports to its side of the opponent, shouts at it (a push
// its guard stops) and fires a projectile while its own animation holds
// still for 0.5 s, whose end also ends the invulnerability.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class EvilBooController : public TeleportFighter<EvilBooController, PlayerController> {
public:
    // The other skill's charge leaves the opponent frozen for the teleport; a
    // shout it guards would keep it so: the exit frees it unless it is hit.
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.2f, .zoom = 1.5f, .wait = 0.7f, .fade = 0.7f,
                           .turn = EffectTurn::Facing, .baseHook = false},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .wait = 0.7f, .effect = ChargeEffect::None,
                        .freeAtEnd = FreeAtEnd::Never}};
    // Both volleys: one every 0.3 s of game time, a third of the damage each.
    static constexpr VolleyDef Rising{.shot = {.slot = MoveSlot::Ultimate, .key = "EvilBooUltimate",
                                               .origin = Spot::UltimatePoint, .aim = Aim::Fixed, .dmgIndex = 6,
                                               .factor = 1.0f / 3, .effectOff = EffectOff::Keep,
                                               .direction = {0, 2, 0}},
                                      .interval = 0.3f,
                                      .delay = 0.3f};
    static constexpr VolleyDef Falling{.shot = {.slot = MoveSlot::Ultimate, .key = "EvilBooUltimate",
                                                .origin = Spot::Target, .aim = Aim::Fixed, .dmgIndex = 6,
                                                .factor = 1.0f / 3, .effectOff = EffectOff::Keep,
                                                .offset = {0, 20, 0}, .direction = {0, -1, 0}},
                                       .interval = 0.3f,
                                       .delay = 0.3f};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Shout{.effect = nullptr, .dmgIndex = 7, .factor = 0.5f, .push = true, .lock = true,
                                     .lockTime = 1.2f};
    static constexpr const char* ShoutEffect = "EvilShout";
    static constexpr ReleaseDef HeldShot{.slot = MoveSlot::OtherSkill, .key = "EvilBooAnotherSkill",
                                         .origin = Spot::OtherPoint, .aim = Aim::FromOrigin, .dmgIndex = 7,
                                         .factor = 0.5f, .hold = 0.5f, .recordHeld = false,
                                         .holdEndsInvulnerability = true};

    void EnterInitUltimate() override;
    void Skill2() override { Fall(*this); }
    void Skill3() override { ShoutAt(*this); }
    void Skill3Tuluc() { ChargeBall(*this); }
    void Skill31() { HoldBall(*this); }

    // The moves' steps, shared with the computer twin: the falling volley,
    // the shout, the ball's charge and its hold (which ends the teleport's
    // invulnerability).
    static void Fall(BaseController& f);
    static void ShoutAt(BaseController& f);
    static void ChargeBall(BaseController& f);
    static void HoldBall(BaseController& f);

    static FighterClass Class();
};
