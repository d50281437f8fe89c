#pragma once
// A shuriken shot; an ultimate that dashes, invulnerable, ten units through
// the opponent carrying its charge effect armed as a projectile
// (TeleEffect), its colliderUltimate on from then; an other skill that
// freezes, locks and stops the opponent and sets a still trap on it.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class RasashiController : public KitFighter<RasashiController, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .kame = true, .freezeSelf = false},
        .otherCharge = {.slot = MoveSlot::OtherSkill,
                        .easeIn = 0.7f,
                        .hold = 1,
                        .zoom = 1.5f,
                        .kame = true,
                        .turn = EffectTurn::Facing,
                        .freeAtEnd = FreeAtEnd::Never},
        .shot = "ShootSkillShuriken"};
    // The kit's dash is this one: through the opponent, charge effect armed.
    static constexpr DashDef Through{};
    static constexpr ReleaseDef Trap{.slot = MoveSlot::OtherSkill,
                                     .kind = ReleaseKind::Stationary,
                                     .key = "RashaShiAnother",
                                     .origin = Spot::Target,
                                     .dmgIndex = 7,
                                     .effectOff = EffectOff::Keep};

    void EnterInitUltimate() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void Skill3() override;
    void TeleEffect() { MoveKit::Dash(*this, Through); }

    static FighterClass Class();
};
