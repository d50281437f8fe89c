#pragma once
// The computer twin of HaretController: the ultimate's charge parks five
// balls on anchors around the twin, and Ball1 to Ball5 launch them one by
// one at the player; the other skill fires one projectile.
#include <array>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class SkillShoot;

class NpcHaret : public KitFighter<NpcHaret, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .kame = true}};
    static constexpr int Balls = 5;
    // Each ball: a fifth of the ultimate's damage at speed 30.
    static constexpr BallDef Ball{.speed = 30, .dmgIndex = 6, .factor = 1.0f / Balls};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::HaretSkill2;  // template: the balls
    EffectEnum skill3Tag = EffectEnum::HaretSkill3;  // template: the other skill's projectile
    std::array<engine::Weak<SkillShoot>, Balls> listSkillShoot{};  // the ball parked on each anchor

    void EnterInitUltimate() override;
    void Skill3() override;

    // Animation events of the ultimate: one ball each.
    void Ball1() { Launch(0); }
    void Ball2() { Launch(1); }
    void Ball3() { Launch(2); }
    void Ball4() { Launch(3); }
    void Ball5() { Launch(4); }

    static FighterClass Class();

private:
    void Launch(int k);
};
