#pragma once
// The template member of the story elites: a ki-blast shot, an ultimate that
// plays the particle burst parked under its charge effect (glow child 0,
// burst child 1) without freezing its own control, and an other skill that
// fires a projectile.
#include "engine/core/Object.h"
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class SayadianEliteNPC : public KitFighter<SayadianEliteNPC, NPCController> {
public:
    // The ultimate's fade lasts its charge wait; its effect is shown by the class.
    static constexpr FighterRows Rows{
        .ultimateCharge =
            {.slot = MoveSlot::Ultimate, .zoom = 2, .fade = -1, .freezeSelf = false, .effect = ChargeEffect::None}};

    EffectEnum skill3Tag = EffectEnum::Say_CoreSkill2Elite1;  // template: the other skill's projectile

    void EnterUltimate() override {}  // the elite's own control stays free
    void EnterInitUltimate() override;
    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();

private:
    engine::Weak<engine::GameObject> objUltimate;     // the burst, child 1 of parTuluc
    engine::Weak<engine::GameObject> objEffectTuLuc;  // the glow, child 0 of parTuluc
};
