#pragma once
// The ultimate strikes without a teleport (a hit, then a slash with its
// effect turned toward the opponent); the other skill teleports beside the
// opponent, strikes it and pushes it for two fifths of its damage.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class JanambeController : public StrikeFighter<JanambeController, PlayerController> {
public:
    // The ultimate's charge leaves its own control free; the other skill's
    // shows no effect and leaves the opponent frozen for the teleport (the
    // release's exit frees it).
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .freezeSelf = false,
                           .turn = EffectTurn::Facing, .effectOffAtEnd = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .wait = 0.7f, .effect = ChargeEffect::None,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr TeleportDef Teleport{.realtimeWait = false, .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.sound = {"hardPunch", SoundWay::Manager}, .effectAfterHit = true,
                                      .dmgIndex = 7, .factor = 1.0f / 5, .lock = true, .lockTime = 0.3f,
                                      .combo = false};
    static constexpr StrikeDef Push{.sound = {"slash", SoundWay::Manager}, .effectAfterHit = true, .dmgIndex = 7,
                                    .factor = 2.0f / 5, .push = true, .lock = true, .lockTime = 1, .combo = false,
                                    .endsInvulnerability = true};
    static constexpr StrikeDef UltimateHit{.dmgIndex = 6, .factor = 0.5f, .lock = true, .lockTime = 1,
                                           .combo = false};
    static constexpr StrikeDef UltimateSlash{.sound = {"slash", SoundWay::Manager}, .effect = nullptr,
                                             .effectTurned = true, .dmgIndex = 6, .factor = 0.5f, .push = true,
                                             .lock = true, .lockTime = 1, .combo = false,
                                             .endsInvulnerability = true};

    EffectEnum skill2Tag = EffectEnum::JanambeSkill2;  // template: the slash's effect

    void ExitOtherSkill() override;
    void Skill2() override;
    void DmgToTarget1();

    static FighterClass Class();
};
