#pragma once
// A ki-blast shot, an ultimate of three bursts carried by the fighter
// (skillParticle2) each dealing a third, and an other skill that vanishes,
// lands on the opponent's near side by facing, strikes, and closes with a
// pushing strike under a turned effect (key skill3Tag).
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class MigraController : public StrikeFighter<MigraController, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.7f, .effectOffAtEnd = true}};
    // Each burst, aimed from where it stands.
    static constexpr ReleaseDef Burst{.kind = ReleaseKind::Burst, .factor = 1.0f / 3};
    static constexpr int Bursts = 3;
    static constexpr float BurstsOn = 0.7f;  // scaled seconds until the bursts and charge effect go off
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Strike{
        .dmgIndex = 7, .factor = 0.5f, .lock = true, .lockTime = 1, .combo = false, .endsInvulnerability = true};
    static constexpr StrikeDef Push = Strike;  // its clips call no push strike
    // The closing strike; its effect is the template's skill3Tag.
    static constexpr StrikeDef Close{.effect = nullptr,
                                     .effectTurned = true,
                                     .effectAfterHit = true,
                                     .dmgIndex = 7,
                                     .factor = 0.5f,
                                     .push = true,
                                     .lock = true,
                                     .ignoreDef = true,
                                     .lockTime = 1,
                                     .combo = false};

    EffectEnum skill3Tag = EffectEnum::MigraForm1Skill3Exp;  // template: the closing strike's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
