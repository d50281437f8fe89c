#pragma once
// A melee story elite: the particle-burst ultimate with its own control
// free, and an other skill that dashes 3 units past the player in 0.2 s,
// shows an impact at it, knocks it back and pushes it; it cannot be hit
// from the dash to the push.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class CoreFighterEliteNPC : public StoryElite<CoreFighterEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.3f, 0.3f)};
    static constexpr EliteDef Elite{.burst = true, .freezeOnUltimate = false};

    EffectEnum skill3Tag = EffectEnum::CoreSkill3Elite;  // template: the impact effect at the opponent

    // Animation events of its moves.
    void StartTele();
    void StopTele();
    void DmgToTarget();
    void DmgToTargetPush();

    static FighterClass Class();
};
