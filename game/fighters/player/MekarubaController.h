#pragma once
// A ki-blast shot, an ultimate's particle burst from its charge effect (only
// the direction's angle counts) and an other skill's beam, not held; both
// are recorded as the live skill object and keyed by template fields.
#include "game/fighters/kit/ReleaseFighter.h"

class MekarubaController : public ReleaseFighter<MekarubaController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Burst, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .record = true};

    EffectEnum skill2Tag = EffectEnum::MekarubaForm1Skill2;  // template: the ultimate's burst
    EffectEnum skill3Tag = EffectEnum::MekarubaForm1Skill3;  // template: the other skill's beam

    static FighterClass Class() { return ClassOf("MekarubaController"); }
};
