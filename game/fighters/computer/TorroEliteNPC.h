#pragma once
// A melee story elite: the particle-burst ultimate (own control frozen), and
// an other skill that teleports beside the player by facing, locks it with
// strikes and ends with a push whose effect turns toward it.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class TorroEliteNPC : public StoryElite<TorroEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.5f, 1)};
    static constexpr EliteDef Elite{.burst = true, .hideOtherEffect = true};

    EffectEnum skill3Tag = EffectEnum::TorroEliteSkill3Exp;  // template: the push strike's effect

    void Skill3() override;

    // Animation events of its moves.
    void StartTele();
    void StopTele();
    void DmgToTarget();

    static FighterClass Class();
};
