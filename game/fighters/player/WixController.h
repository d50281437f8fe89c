#pragma once
// A ki-blast shot and two beams aimed from the body, both recorded; the other
// skill's beam starts at the ultimate's charge point and hides its own
// charge effect.
#include "game/fighters/kit/SingleShotFighter.h"

class WixController : public SingleShotFighter<WixController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .record = true};

    EffectEnum skill2Tag = EffectEnum::WixSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::WixSkill3;  // template: the other skill's beam
    static constexpr EffectEnum WixController::*UltimateKey = &WixController::skill2Tag;
    static constexpr EffectEnum WixController::*OtherKey = &WixController::skill3Tag;

    static FighterClass Class() { return Describe("WixController", "skill2Tag", "skill3Tag"); }
};
