#pragma once
// The computer twin of BrolinController: two projectiles from fixed keys; the
// ultimate's charge effect stays shown from its charge to its release.
#include "game/fighters/kit/ReleaseFighter.h"

class NpcBrolin : public ReleaseFighter<NpcBrolin, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f}};
    static constexpr ReleaseDef UltimateRelease{.key = "BrolinUltimate", .dmgIndex = 6};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "BrolinAnotherSkill",
                                             .origin = Spot::OtherPoint, .dmgIndex = 7};

    void ExitInitUltimate() override;
    static FighterClass Class();
};
