#pragma once
// The computer twin of WixController: a ki-blast shot and two beams, both
// started at the ultimate's charge point and aimed from the body.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcWix : public KitFighter<NpcWix, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f}};

    EffectEnum skill2Tag = EffectEnum::WixSkill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::WixSkill3;  // template: the other skill's beam

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
