#pragma once
// The template member of the playable fighters: a ki-blast shot, an ultimate
// that holds a beam for 1 s and an other skill that fires a projectile, each
// after its charge cinematic.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class GokiController : public KitFighter<GokiController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    // The ultimate's held beam (key: skillUltimate) and the other skill's projectile.
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate,
                                                .kind = ReleaseKind::Beam,
                                                .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn,
                                                .dmgIndex = 6,
                                                .record = true,
                                                .hold = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill,
                                             .kind = ReleaseKind::Projectile,
                                             .key = "GokiAnotherSkill",
                                             .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOrigin,
                                             .dmgIndex = 7};

    EffectEnum skillUltimate = EffectEnum::GokiUltimate;  // template: the ultimate's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
