#pragma once
// A ki-blast shot and two releases held 1 s: the ultimate a recorded beam
// (or, when isSkill2Kame is false, a projectile a hit leaves on), the other
// skill a recorded beam.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCReveta : public KitFighter<NPCReveta, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .record = true, .hold = 1};

    EffectEnum ultimateEnum = EffectEnum::RevetaUltimate;        // template: the ultimate's release
    EffectEnum otherSkillEnum = EffectEnum::RevetaAnotherSkill;  // template: the other skill's beam
    bool isSkill2Kame = true;                                    // the ultimate is a beam, else a projectile

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
