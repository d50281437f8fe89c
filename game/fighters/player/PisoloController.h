#pragma once
// A ki-blast shot, an ultimate's beam that is not recorded (a hit on the
// fighter leaves it going) and an other skill's projectile, both aimed from
// the body.
#include "game/fighters/kit/ReleaseFighter.h"

class PisoloController : public ReleaseFighter<PisoloController, PlayerController> {
public:
    static constexpr FighterRows Rows{.otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .key = "PisoloUltimate", .aim = Aim::FromOwn};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "PisoloAnotherSkill",
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};

    static FighterClass Class();
};
