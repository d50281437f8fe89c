#pragma once
// The computer twin of BabyGetaController: a beam held 0.5 s and a projectile,
// from the template's keys; always vulnerable after its ultimate.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/ReleaseFighter.h"

class NpcBabyGeta : public ReleaseFighter<NpcBabyGeta, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.kind = ReleaseKind::Beam, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .record = true, .hold = 0.5f};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint, .dmgIndex = 7};

    EffectEnum skill2Tag = EffectEnum::BabyGetaForm1Skill2;  // template: the ultimate's beam
    EffectEnum skill3Tag = EffectEnum::BabyGetaForm1Skill3;  // template: the other skill's projectile

    void ExitUltimate() override;
    static FighterClass Class();
};
