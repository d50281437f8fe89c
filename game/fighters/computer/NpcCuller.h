#pragma once
// The computer twin of CullerController: the ultimate dashes ten units
// through the player carrying its charge effect as a projectile; the other
// skill teleports beyond the player (scaled wait), strikes it, shows its
// charge effect, stands the player still and fires a projectile.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/CullerController.h"

class NpcCuller : public StrikeFighter<NpcCuller, NPCController> {
public:
    // The other skill's charge is short (0.3 s, its flash as long) and shows
    // no effect (TuLucSkill3 does).
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.2f, .hold = 1, .zoom = 1.5f, .wait = 0.3f,
                        .fade = -1, .kame = true, .effect = ChargeEffect::None}};
    // CullerController's dash, teleport, strikes and projectile.
    static constexpr DashDef Dash = CullerController::Dash;
    static constexpr TeleportDef Teleport = CullerController::Teleport;
    static constexpr StrikeDef Strike = CullerController::Strike;
    static constexpr StrikeDef Push = CullerController::Push;
    static constexpr ReleaseDef OtherRelease = CullerController::OtherRelease;

    EffectEnum skill3Tag = EffectEnum::CullerSkill3;  // template: the other skill's projectile

    void EnterInitUltimate() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void Skill3() override;

    // Animation events.
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void TuLucSkill3();

    static FighterClass Class();
};
