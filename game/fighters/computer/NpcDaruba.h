#pragma once
// The computer twin of DarubaController: the ultimate's charge effect comes
// with Skill2TuLuc and the release leaves a still projectile there, live
// until a hit on the twin; the other skill teleports beside the player
// (real time), strikes it and pushes it under the template's effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcDaruba : public StrikeFighter<NpcDaruba, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .wait = 1.4f,
                                                         .kame = true, .effect = ChargeEffect::None}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Stationary, .origin = Spot::UltimatePoint,
                                                .dmgIndex = 6, .record = true};
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"slash", SoundWay::Manager}, .shake = "ShakeHit", .factor = 0.5f,
                                      .lock = true, .ignoreDef = true, .lockTime = 1};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own}, .shake = "ShakeKnock", .effect = nullptr,
                                    .effectAfterHit = true, .factor = 0.5f, .push = true, .lock = true,
                                    .ignoreDef = true, .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::DarubaSkill2;           // template: the ultimate's projectile
    EffectEnum skill3EffectTag = EffectEnum::DarubaSkill3Exp;  // template: the push's effect

    void Skill2() override { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill3EffectTag)); }
    void Skill2TuLuc();

    static FighterClass Class();
};
