#pragma once
// The ultimate teleports past the opponent and above it and strikes it,
// ending with a push; the other skill stands the opponent still and fires a
// beam that is not the live skill object (a hit on the fighter leaves it).
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class CullerGoldenController : public StrikeFighter<CullerGoldenController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true, .freezeSelf = false,
                           .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .easeIn = 0.7f, .hold = 1, .zoom = 1.5f, .fade = -1,
                        .kame = true}};
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint, .aim = Aim::FromOwn, .dmgIndex = 7};
    static constexpr TeleportDef Teleport{.realtimeWait = false,
                                          .landing = {.rule = Landing::FarSide, .d = 1, .h = 1},
                                          .vulnerableAt = Vulnerable::Strike};
    static constexpr StrikeDef Strike{.effectAfterHit = true, .dmgIndex = 6, .factor = 0.5f, .knockBack = true,
                                      .lock = true};
    static constexpr StrikeDef Push{.effect = nullptr, .effectAfterHit = true, .dmgIndex = 6, .factor = 0.5f,
                                    .push = true, .lock = true, .lockTime = 0.4f, .endsInvulnerability = true};

    EffectEnum skill2Tag = EffectEnum::CullerSkill2Explosion;  // template: the push's effect
    EffectEnum skill3Tag = EffectEnum::CullerGoldenSkill3;     // template: the other skill's beam

    // The finisher, with the effect of a template field (hides the kit's).
    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill2Tag)); }
    void Skill3() override;

    static FighterClass Class();
};
