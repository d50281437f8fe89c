#pragma once
// A ki-blast shot; an ultimate that dashes to one unit short of the
// opponent (its capsule collider off), sets a still projectile on the
// opponent and vanishes for a second, reappearing where the opponent stood;
// an other skill that parks four projectiles (colliders off) at its points
// during the charge and sends them one every 0.1 s at where the opponent
// stood when the charge began.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class GotekController : public KitFighter<GotekController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .easeIn = 0.7f, .hold = 1, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .ease = 1, .easeIn = 0.7f, .hold = 1, .zoom = 2,
                        .effect = ChargeEffect::None}};
    static constexpr DashDef Dash{.end = {.rule = Landing::Facing, .d = 1},
                                  .duration = 0.3f,
                                  .invulnerable = false,
                                  .sound = {},
                                  .stop = TargetStop::Smoothing,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    // Set on the opponent, neither moved nor turned.
    static constexpr ReleaseDef UltimateRelease{
        .key = "GotekUltimate", .origin = Spot::Target, .aim = Aim::FromOwn, .effectOff = EffectOff::Keep, .rotate = false};
    static constexpr float VanishTime = 1;  // scaled seconds hidden
    static constexpr int VolleyCount = 4;
    static constexpr ParkDef Volley{
        .key = "GotekAnotherSkill", .dmgIndex = 7, .factor = 0.25f, .arm = true, .colliderOff = true};
    static constexpr float VolleyInterval = 0.1f;  // scaled seconds between two

    void EnterUltimate() override;
    void ExitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitOtherSkill() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();

private:
    engine::Routine IESkill2();
    engine::Routine IESkill3();
    void Reappear();
    std::array<engine::Transform*, VolleyCount> Points() { return MoveKit::Anchors<VolleyCount>(*this, "pointSkill3"); }

    std::array<engine::Weak<engine::GameObject>, VolleyCount> listSkillKame;
    engine::Vector3 cachePos{};
    bool vanished_ = false;   // IESkill2 runs
    bool volleying_ = false;  // IESkill3 runs
};
