#pragma once
// The computer twin of MekarubaController: a burst turned toward the player
// from its spawn, and a beam aimed from the body.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class NpcMekaruba : public ReleaseFighter<NpcMekaruba, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Burst, .dmgIndex = 6, .record = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .record = true};

    EffectEnum skill2Tag = EffectEnum::MekarubaForm1Skill2;  // template: the ultimate's burst
    EffectEnum skill3Tag = EffectEnum::MekarubaForm1Skill3;  // template: the other skill's beam

    static FighterClass Class();
};
