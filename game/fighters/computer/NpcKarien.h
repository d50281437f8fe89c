#pragma once
// The computer twin of KarienController: a beam and a projectile both aimed
// from their spawn; the charge sound only for the other skill.
#include "game/fighters/computer/SingleShotTwin.h"

class NpcKarien : public SingleShotTwin<NpcKarien> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 3.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.9f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    static FighterClass Class();
};
