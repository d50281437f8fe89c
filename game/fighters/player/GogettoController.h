/*
 * Supplies only constants: the charges in Rows and one release for each move, while the base class
 * provides the code that runs them.
 */
#pragma once
// Particle bursts for both moves, each from its charge point.
#include "game/fighters/kit/ReleaseFighter.h"

class GogettoController : public ReleaseFighter<GogettoController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};
    // The two bursts differ just in slot, key, origin and damage index (6 here, 7 below); a change
    // meant for both has to be made twice.
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Burst,
                                                .key = "GogettoUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOrigin, .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Burst,
                                             .key = "GogettoAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOrigin, .dmgIndex = 7, .record = true};

    static FighterClass Class();
};
