/*
 * Constants with which the ReleaseFighter base runs both moves; a charge row and a release belong
 * together when they name the same slot.
 */
#pragma once
// A projectile for the ultimate and a beam held 1 s for the other skill.
#include "game/fighters/kit/ReleaseFighter.h"

class VellController : public ReleaseFighter<VellController, PlayerController> {
public:
    // Only the ultimate's row sets easeIn and hold; the other skill's leaves them at the kit's
    // defaults and sets kame.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .easeIn = 0.7f, .hold = 1, .zoom = 2.5f},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .key = "VellUltimate", .origin = Spot::UltimatePoint,
                                                .aim = Aim::FromOwn, .dmgIndex = 6, .effectOff = EffectOff::Before};
    // Recorded, unlike the ultimate's release, and with its own damage index, 7 against 6.
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .key = "VellAnotherSkill", .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .record = true, .hold = 1};

    static FighterClass Class();
};
