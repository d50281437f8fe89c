#pragma once
// The computer twin of JanambeController: the ultimate strikes without a
// teleport (a hit, then a slash under its turned effect); the other skill
// keeps the player frozen into a teleport beside it (scaled wait), strikes
// it and pushes it for two fifths of its damage.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcJanambe : public StrikeFighter<NpcJanambe, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .turn = EffectTurn::Facing,
                           .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .wait = 0.7f, .effect = ChargeEffect::None,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr TeleportDef Teleport{.realtimeWait = false, .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.sound = {"hardPunch", SoundWay::Manager}, .effectAfterHit = true,
                                      .factor = 1.0f / 5, .lock = true, .ignoreDef = true, .lockTime = 1,
                                      .combo = false};
    static constexpr StrikeDef Push{.sound = {"slash", SoundWay::Manager}, .effectAfterHit = true,
                                    .factor = 2.0f / 5, .push = true, .lock = true, .ignoreDef = true,
                                    .lockTime = 1, .combo = false, .endsInvulnerability = true};
    static constexpr StrikeDef UltimateHit{.dmgIndex = 6, .factor = 0.5f, .lock = true, .ignoreDef = true,
                                           .lockTime = 1, .combo = false};
    static constexpr StrikeDef UltimateSlash{.sound = {"slash", SoundWay::Manager}, .effect = nullptr,
                                             .effectTurned = true, .dmgIndex = 6, .factor = 0.5f, .push = true,
                                             .lock = true, .ignoreDef = true, .lockTime = 1, .combo = false,
                                             .endsInvulnerability = true};

    EffectEnum skill2Tag = EffectEnum::JanambeSkill2;  // template: the slash's effect

    void Skill2() override { MoveKit::Strike(*this, UltimateSlash, EffectEnumName(skill2Tag)); }
    void DmgToTarget1() { MoveKit::Strike(*this, UltimateHit); }

    static FighterClass Class();
};
