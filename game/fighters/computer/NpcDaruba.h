#pragma once
// The computer twin of DarubaController: the ultimate's charge effect comes
// with Skill2TuLuc and the release leaves a still projectile there, live
// until a hit on the twin; the other skill teleports beside the player
// (real time), strikes it and pushes it under the template's effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/DarubaController.h"

class NpcDaruba : public StrikeFighter<NpcDaruba, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .wait = 1.4f,
                                                         .kame = true, .effect = ChargeEffect::None}};
    // DarubaController's release, teleport and strikes.
    static constexpr ReleaseDef UltimateRelease = DarubaController::UltimateRelease;
    static constexpr TeleportDef Teleport = DarubaController::Teleport;
    static constexpr StrikeDef Strike = DarubaController::Strike;
    static constexpr StrikeDef Push = DarubaController::Push;

    EffectEnum skill2Tag = EffectEnum::DarubaSkill2;           // template: the ultimate's projectile
    EffectEnum skill3EffectTag = EffectEnum::DarubaSkill3Exp;  // template: the push's effect

    void Skill2() override { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }
    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill3EffectTag)); }
    void Skill2TuLuc();

    static FighterClass Class();
};
