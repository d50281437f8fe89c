#pragma once
// An ultimate of three projectiles rising from its charge effect (started
// with the charge, fired once time runs again) and three falling on the
// player; an other skill that vanishes beside the frozen player, shouts it
// away, charges a ball and holds it 0.5 s. Its exits leave the move's integer.
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NPCEvilBoo : public TeleportFighter<NPCEvilBoo, NPCController> {
public:
    // The other skill's charge end leaves the player frozen for the shout.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .hold = 0.2f, .zoom = 1.5f, .wait = 0.7f, .fade = -1,
                           .turn = EffectTurn::Facing},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .wait = 0.5f, .effect = ChargeEffect::None,
                        .freeAtEnd = FreeAtEnd::Never},
        .exitKeepsIntegers = true};
    // Three of a third each, 0.3 s of game time apart, the first 0.3 s in.
    static constexpr VolleyDef Risers{.shot = {.key = "EvilBooUltimate", .dmgIndex = 6, .factor = 1.0f / 3,
                                               .effectOff = EffectOff::Keep, .direction = {0, 2, 0}},
                                      .interval = 0.3f, .delay = 0.3f};
    static constexpr VolleyDef Fallers{.shot = {.key = "EvilBooUltimate", .origin = Spot::Target, .dmgIndex = 6,
                                                .factor = 1.0f / 3, .effectOff = EffectOff::Keep,
                                                .direction = {0, -1, 0}, .lift = 20},
                                       .interval = 0.3f, .delay = 0.3f};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr const char* ShoutEffect = "EvilShout";
    static constexpr StrikeDef Shout{.effect = nullptr, .dmgIndex = 7, .factor = 0.5f, .push = true, .lock = true,
                                     .lockTime = 1.2f};
    static constexpr ReleaseDef Ball{.slot = MoveSlot::OtherSkill, .key = "EvilBooAnotherSkill",
                                     .origin = Spot::OtherPoint, .dmgIndex = 7, .factor = 0.5f};
    static constexpr float BallHold = 0.5f;  // scaled seconds the state machine stays off

    void EnterInitUltimate() override;
    void Skill2() override;
    void Skill3() override;
    void Skill3Tuluc();
    void Skill31() { StartCoroutine(HeldBall()); }

    static FighterClass Class();

private:
    engine::Routine HeldBall();
};
