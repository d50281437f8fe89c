#pragma once
// A ki-blast shot and two projectiles aimed from their charge effects; the
// ultimate's charge effect stays shown from its charge end until it fires.
#include "game/fighters/kit/ReleaseFighter.h"

class BrolinController : public ReleaseFighter<BrolinController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .easeIn = 0.7f, .hold = 1, .zoom = 1.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};
    static constexpr ReleaseDef UltimateRelease{.key = "BrolinUltimate"};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "BrolinAnotherSkill",
                                             .origin = Spot::OtherPoint, .dmgIndex = 7};

    void ExitInitUltimate() override;

    static FighterClass Class() { return ClassOf("BrolinController"); }
};
