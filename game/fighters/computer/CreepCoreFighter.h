#pragma once
// A story creep with the shot and a weak ultimate: a projectile of a tenth of
// the damage from its shot point; its own control is never frozen.
#include "game/core/EffectEnum.h"
#include "game/fighters/computer/StoryElite.h"
#include "game/fighters/kit/FighterClass.h"

class CreepCoreFighter : public StoryElite<CreepCoreFighter> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .freezeSelf = false}};
    static constexpr EliteDef Elite{
        .freezeOnUltimate = false,
        .otherSkill = false,
        .ultimateSound = {"hardPunch", SoundWay::Own},
        .ultimate = {
            .kind = ReleaseKind::Projectile, .origin = Spot::ShootPoint, .aim = Aim::FromShootPoint, .factor = 0.1f}};

    EffectEnum tagUltimate = EffectEnum::Say_CoreSkill2Elite1;  // template: the ultimate's projectile

    void Skill2() override;

    static FighterClass Class();
};
