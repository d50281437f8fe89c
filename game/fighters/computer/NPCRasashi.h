#pragma once
// The computer twin of RasashiController: a shuriken shot; the ultimate
// dashes ten units through the player carrying its charge effect as a
// projectile; the other skill roots the player and sets a trap on it.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NPCRasashi : public KitFighter<NPCRasashi, NPCController> {
public:
    // The ultimate's charge leaves its own control to the state; the other
    // skill's turns its effect to the facing and keeps the player frozen.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true, .freezeSelf = false},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1, .zoom = 1.5f, .kame = true,
                        .turn = EffectTurn::Facing, .freeAtEnd = FreeAtEnd::Never},
        .shot = "ShootSkillShuriken"};
    // Ten units past the player in 0.677 s, invulnerable, the charge effect armed at i6.
    static constexpr DashDef Dash{};
    // Still on the player's position, armed with i7.
    static constexpr ReleaseDef Trap{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Stationary,
                                     .key = "RashaShiAnother", .origin = Spot::Target, .dmgIndex = 7,
                                     .effectOff = EffectOff::Keep};

    void EnterInitUltimate() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void Skill3() override;

    // Animation event of the ultimate.
    void TeleEffect();

    static FighterClass Class();
};
