#pragma once
// The computer twin of GotekController: the ultimate dashes up to the player,
// vanishes for a second leaving a still projectile on it and reappears where
// the player stood; the other skill parks four projectiles during its charge
// and sends them one by one at where the player stood when the charge began.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCGotek : public KitFighter<NPCGotek, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2, .effect = ChargeEffect::None}};
    // One unit short of the player on the twin's own side, no invulnerability.
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 1},
                                  .duration = 0.3f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::Smoothing,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    // Placed on the player and left there, armed (no velocity, no turn).
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Projectile, .key = "GotekUltimate",
                                                .origin = Spot::Target, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Keep, .rotate = false};
    static constexpr ParkDef Parked{.key = "GotekAnotherSkill", .dmgIndex = 7, .factor = 0.25f};
    static constexpr float VanishFor = 1;        // scaled seconds out of sight
    static constexpr float ReleaseEvery = 0.1f;  // scaled seconds between the parked releases
    static constexpr int ParkedCount = 4;

    std::array<engine::Weak<engine::GameObject>, ParkedCount> listSkillKame{};
    engine::Vector3 cachePos{};  // the player's position at the other skill's charge

    void EnterUltimate() override;
    void ExitUltimate() override;
    void EnterInitOtherSkill() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();

private:
    engine::Routine IESkill2();
    engine::Routine IESkill3();
};
