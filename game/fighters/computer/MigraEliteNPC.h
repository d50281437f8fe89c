#pragma once
// A three-skill story elite whose other skill is a projectile from its
// charge effect along the line from its body to the opponent; its ultimate
// freezes its own control.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class MigraEliteNPC : public StoryElite<MigraEliteNPC> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = kBurstCharge, .otherCharge = OtherCharge(0.5f, 1)};
    static constexpr EliteDef Elite = ThreeSkill(ReleaseKind::Projectile, Aim::FromOwn, true);

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's projectile

    void Skill3() override;

    static FighterClass Class();
};
