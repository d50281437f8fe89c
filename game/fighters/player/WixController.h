#pragma once
// A ki-blast shot and two beams aimed from the body, both recorded; the other
// skill's beam starts at the ultimate's charge point and hides its own
// charge effect.
#include "game/fighters/kit/ReleaseFighter.h"

class WixController : public ReleaseFighter<WixController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .record = true};

    EffectEnum skill2Tag = EffectEnum::WixSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::WixSkill3;  // template: the other skill's beam

    static FighterClass Class() { return ClassOf("WixController"); }
};
