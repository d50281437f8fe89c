#pragma once
// The computer twin of KasindaiController: a beam held 1 s and a projectile,
// from the template's keys.
#include "game/fighters/computer/SingleShotTwin.h"

class NpcKasindai : public SingleShotTwin<NpcKasindai> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .record = true, .hold = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    static FighterClass Class();
};
