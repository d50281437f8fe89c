#pragma once
// RevetaController's moves with the ultimate always a held projectile.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"
#include "game/fighters/player/RevetaController.h"

class RevetaSSj4GodController : public KitFighter<RevetaSSj4GodController, PlayerController> {
public:
    static constexpr FighterRows Rows = RevetaController::Rows;
    static constexpr ReleaseDef UltimateRelease = RevetaController::UltimateAs(ReleaseKind::Projectile);

    EffectEnum ultimateEnum = EffectEnum::RevetaJ4GodUltimate;        // template: the ultimate's projectile
    EffectEnum otherSkillEnum = EffectEnum::RevetaJ4GodAnotherSkill;  // template: the other skill's beam

    void Skill2() override { MoveKit::Release(*this, UltimateRelease, EffectEnumName(ultimateEnum)); }
    void Skill3() override {
        MoveKit::Release(*this, RevetaController::OtherRelease, EffectEnumName(otherSkillEnum));
    }

    static FighterClass Class();
};
