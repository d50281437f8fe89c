#pragma once
// A ki-blast shot; an ultimate that parks a ball on each anchor while it
// charges (a live projectile, still and without damage) and launches them by
// Skill2_2 (anchor 0) and Skill2_1 (anchor 1, which pushes); an other-skill
// beam held 1 s while the fighter keeps animating.
#include <array>

#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"
#include "game/fighters/player/KelfalaController.h"

class SkillShoot;

class KelfalaLegendController : public KitFighter<KelfalaLegendController, PlayerController> {
public:
    static constexpr FighterRows Rows = KelfalaController::Rows;
    static constexpr BallDef Balls[2] = {{.speed = 25, .dmgIndex = 6, .factor = 0.5f, .push = false},
                                         {.speed = 25, .dmgIndex = 6, .factor = 0.5f, .push = true}};
    static constexpr ReleaseDef OtherRelease = [] {
        ReleaseDef r = KelfalaController::OtherRelease;
        r.kind = ReleaseKind::Beam;
        return r;
    }();

    EffectEnum skill2Tag = EffectEnum::KelfalaLegendSkill2;  // template: the parked balls
    EffectEnum skill3Tag = EffectEnum::KelfalaLegendSkill3;  // template: the other skill's beam
    // The ball parked on each anchor, kept until its launch.
    std::array<engine::Weak<SkillShoot>, 2> listSkillShoot{};

    void EnterInitUltimate() override;
    void Skill3() override { MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag)); }
    void Skill2_1() { Launch(1); }
    void Skill2_2() { Launch(0); }

    static FighterClass Class();

private:
    void Launch(int anchor);
};
