#pragma once
// The ultimate dashes ten units past the opponent carrying its charge effect
// as a projectile; the other skill shows its effect mid-clip, teleports
// behind the opponent, strikes it, stands it still and fires a projectile.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class CullerController : public StrikeFighter<CullerController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .kame = true, .freezeSelf = false},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.2f, .hold = 1, .zoom = 1.5f, .wait = 0.3f,
                        .fade = -1, .kame = true, .effect = ChargeEffect::None}};
    static constexpr DashDef Dash{};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn, .dmgIndex = 7, .factor = 0.5f};
    static constexpr TeleportDef Teleport{.realtimeWait = false,
                                          .landing = {.rule = Landing::FarSide, .d = 1},
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.effectAfterHit = true, .factor = 0.1f, .knockBack = true, .lock = true};
    static constexpr StrikeDef Push{.effectAfterHit = true, .factor = 0.1f, .push = true, .lock = true,
                                    .lockTime = 1, .endsInvulnerability = true};

    EffectEnum skill3Tag = EffectEnum::CullerSkill3;  // template: the other skill's projectile

    // The dash's collider is off again from the next ultimate's charge.
    void EnterInitUltimate() override;
    void ExitUltimate() override;
    void TeleEffect() { MoveKit::Dash(*this, Dash); }
    void TuLucSkill3() { MoveKit::ShowChargeEffect(*this, MoveSlot::OtherSkill); }
    void Skill3() override;

    static FighterClass Class();
};
