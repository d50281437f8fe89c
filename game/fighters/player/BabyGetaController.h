#pragma once
// A ki-blast shot, an ultimate that holds a beam for 0.5 s and an other
// skill's projectile aimed from its charge effect; both pool keys are
// template fields.
#include "game/fighters/kit/ReleaseFighter.h"

class BabyGetaController : public ReleaseFighter<BabyGetaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .record = true,
                                                .hold = 0.5f};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::BabyGetaForm1Skill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::BabyGetaForm1Skill3;  // template: the other skill's projectile

    static FighterClass Class() { return ClassOf("BabyGetaController"); }
};
