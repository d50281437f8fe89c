#pragma once
// The computer twin of CullerGoldenController: the ultimate teleports past
// the player and above it (scaled wait) and strikes it, ending with a push;
// the other skill stands the player still and fires a beam a hit on the
// twin leaves running.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/CullerGoldenController.h"

class NpcCullerGolden : public StrikeFighter<NpcCullerGolden, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1, .zoom = 1.5f, .kame = true}};
    // The mirrored fighter's release, teleport and strikes.
    static constexpr ReleaseDef OtherRelease = CullerGoldenController::OtherRelease;
    static constexpr TeleportDef Teleport = CullerGoldenController::Teleport;
    static constexpr StrikeDef Strike = CullerGoldenController::Strike;
    static constexpr StrikeDef Push = CullerGoldenController::Push;

    EffectEnum skill2Tag = EffectEnum::CullerSkill2Explosion;  // template: the push's effect
    EffectEnum skill3Tag = EffectEnum::CullerGoldenSkill3;     // template: the other skill's beam

    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill2Tag)); }
    void ExitOtherSkill() override;
    void Skill3() override;

    static FighterClass Class();
};
