#pragma once
// A computer fighter whose ultimate leaves a projectile still on the player
// and whose other skill teleports beside it (2 units, waiting real time),
// knocks it back in a series and finishes with a push under its effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/ToraForm1Controller.h"

class NpcToraForm1 : public StrikeFighter<NpcToraForm1, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .kame = true}};
    // ToraForm1Controller's release, teleport and strikes (Push: Skill3).
    static constexpr ReleaseDef UltimateRelease = ToraForm1Controller::UltimateRelease;
    static constexpr TeleportDef Teleport = ToraForm1Controller::Teleport;
    static constexpr StrikeDef Strike = ToraForm1Controller::Strike;
    static constexpr StrikeDef Push = ToraForm1Controller::Finisher;

    EffectEnum skill2Tag = EffectEnum::ToraSkill2;             // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::ToraForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
