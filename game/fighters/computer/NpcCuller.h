#pragma once
// The computer twin of CullerController: the ultimate dashes ten units
// through the player carrying its charge effect as a projectile; the other
// skill teleports beyond the player (scaled wait), strikes it, shows its
// charge effect, stands the player still and fires a projectile.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class NpcCuller : public StrikeFighter<NpcCuller, NPCController> {
public:
    // The other skill's charge is short (0.3 s, its flash as long) and shows
    // no effect (TuLucSkill3 does).
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.2f, .hold = 1, .zoom = 1.5f, .wait = 0.3f,
                        .fade = -1, .kame = true, .effect = ChargeEffect::None}};
    static constexpr DashDef Dash{};
    static constexpr TeleportDef Teleport{.realtimeWait = false,
                                          .landing = {.rule = Landing::FarSide, .d = 1},
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.effectAfterHit = true, .factor = 0.1f, .knockBack = true, .lock = true};
    static constexpr StrikeDef Push{.effectAfterHit = true, .factor = 0.1f, .push = true, .lock = true,
                                    .lockTime = 1, .endsInvulnerability = true};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Projectile,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7,
                                             .factor = 0.5f};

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
