#pragma once
// A ki-blast shot, an ultimate that parks two projectiles at its points
// (pointSkill2) during the charge, armed for no fighter, and sends both at
// the opponent on Skill2, half the damage each; its charge end shows the
// charge effect, which stays until the fighter is hit. The other skill's
// projectile leaves from its charge effect.
#include <array>

#include "engine/core/Object.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class BeerasController : public KitFighter<BeerasController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};
    static constexpr int ParkedCount = 2;
    // "TransparentFX" tags no fighter: parked, they touch neither side.
    static constexpr ParkDef Parked{
        .key = "BeerasUltimate", .dmgIndex = 6, .factor = 0.5f, .arm = true, .armTag = "TransparentFX"};
    static constexpr ReleaseDef OtherRelease{
        .slot = MoveSlot::OtherSkill, .key = "BeerasAnotherSkill", .origin = Spot::OtherPoint, .dmgIndex = 7};

    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void ExitUltimate() override;
    void Skill2() override;
    void Skill3() override { MoveKit::Release(*this, OtherRelease); }

    static FighterClass Class();

private:
    std::array<engine::Transform*, ParkedCount> Points() { return MoveKit::Anchors<ParkedCount>(*this, "pointSkill2"); }

    std::array<engine::Weak<engine::GameObject>, ParkedCount> listSkillKame;
};
