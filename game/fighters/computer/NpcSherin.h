#pragma once
// A computer fighter whose ultimate fires a projectile from its charge point
// and whose other skill teleports beside the player (2 units, waiting real
// time), knocks it back in a series and finishes with a push whose effect
// takes the ultimate charge effect's place.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/SherinController.h"

class NpcSherin : public StrikeFighter<NpcSherin, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    // SherinController's release, teleport (beside the player by 2, after
    // 0.2 s of real time, vulnerable at StopTele) and strikes (Push: Skill3).
    static constexpr ReleaseDef UltimateRelease = SherinController::UltimateRelease;
    static constexpr TeleportDef Teleport = SherinController::Teleport;
    static constexpr StrikeDef Strike = SherinController::Strike;
    static constexpr StrikeDef Push = SherinController::Push;

    EffectEnum skill2Tag = EffectEnum::SherinForm1Skill2;        // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::SherinForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
