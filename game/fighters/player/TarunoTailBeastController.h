#pragma once
// Shuriken shots; an ultimate projectile of a third of its damage, placed at
// the charge effect and aimed from where that effect stood when the charge
// began (the effect goes off at the charge end); a beam for the other skill.
#include "engine/core/Math.h"
#include "game/fighters/kit/ReleaseFighter.h"

class TarunoTailBeastController : public ReleaseFighter<TarunoTailBeastController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 3.5f, .kame = true},
                                      .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "TarunoTailBeastUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromPoint, .dmgIndex = 6, .factor = 1.0f / 3,
                                                .effectOff = EffectOff::Keep};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "TarunoTailBeastAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOrigin, .dmgIndex = 7, .record = true};

    engine::Vector3 posTuLucShot{};  // the charge effect's position as the ultimate's charge began

    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void Skill2() override;

    static FighterClass Class();
};
