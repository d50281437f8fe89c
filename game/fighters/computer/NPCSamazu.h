#pragma once
// An ultimate projectile aimed from its charge effect, and an other skill
// that strikes the player four times under a lightning on a growing
// interval, each strike landing only while the lightning is shown.
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCSamazu : public KitFighter<NPCSamazu, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 0.7f, .turn = EffectTurn::Facing}};
    static constexpr ReleaseDef UltimateRelease{.key = "SamazuUltimate", .dmgIndex = 6};
    static constexpr const char* Lightning = "SamazuAnotherSkill";
    static constexpr StrikeDef Bolt{.effect = nullptr, .dmgIndex = 7, .factor = 0.25f, .knockBack = true,
                                    .lock = true, .lockTime = 1, .combo = false};
    static constexpr int Bolts = 4;
    static constexpr float BoltStep = 0.13f;  // the i-th bolt waits i steps more than the one before
    static constexpr float HoldAfter = 1.2f;  // scaled seconds the state machine stays off after the last

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;

    static FighterClass Class();

private:
    engine::Routine LightningSeries();
};
