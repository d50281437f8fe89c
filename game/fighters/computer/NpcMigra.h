#pragma once
// The computer twin of MigraController: an ultimate of three bursts the
// twin carries (skillParticle2), a third each; an other skill that teleports
// to its side of the player by facing (own sound, scaled wait), strikes it
// and closes with a push under a turned effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcMigra : public StrikeFighter<NpcMigra, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.7f,
                                                      .effectOffAtEnd = true}};
    static constexpr int Bursts = 3;
    static constexpr ReleaseDef Burst{.kind = ReleaseKind::Burst, .factor = 1.0f / Bursts};
    static constexpr float BurstsOn = 0.7f;  // scaled seconds until the bursts and charge effect go off
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 0.5f},
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.factor = 0.5f, .lock = true, .lockTime = 1, .combo = false,
                                      .endsInvulnerability = true};
    static constexpr StrikeDef Push = Strike;  // its clips call no push strike
    // Skill3: the closing push; its effect is the template's skill3Tag.
    static constexpr StrikeDef Close{.effect = nullptr, .effectTurned = true, .effectAfterHit = true,
                                     .factor = 0.5f, .push = true, .lock = true, .ignoreDef = true,
                                     .lockTime = 1, .combo = false};

    EffectEnum skill3Tag = EffectEnum::MigraForm1Skill3Exp;  // template: the closing push's effect

    void Skill2() override;
    void Skill3() override { MoveKit::Strike(*this, Close, EffectEnumName(skill3Tag)); }

    static FighterClass Class();
};
