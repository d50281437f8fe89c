#pragma once
// The computer twin of AsukaController: a shuriken shot, linear cinematics, a
// held beam and a projectile aimed from the body, both from fixed keys.
#include "game/fighters/kit/ReleaseFighter.h"

class NpcAsuka : public ReleaseFighter<NpcAsuka, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .ease = 3, .hold = 0.3f, .zoom = 2.5f},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .ease = 3, .zoom = 2},
                                      .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .key = "AsukaUltimate", .aim = Aim::FromOwn,
                                                .dmgIndex = 6, .record = true, .hold = 1};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .key = "AsukaAnotherSkill",
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};

    static FighterClass Class();
};
