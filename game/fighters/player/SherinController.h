#pragma once
// A projectile for the ultimate; the other skill teleports beside the
// opponent, strikes it and ends with a push whose effect stands at the
// ultimate's charge point and is recorded as the live skill object.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class SherinController : public StrikeFighter<SherinController, PlayerController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Projectile,
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6};
    static constexpr TeleportDef Teleport{.landing = {.rule = Landing::NearSide, .d = 2}};
    static constexpr StrikeDef Strike{.sound = {"skillHit", SoundWay::Manager}, .effectAfterHit = true,
                                      .dmgIndex = 7, .factor = 0.5f, .knockBack = true, .lock = true};
    static constexpr StrikeDef Push{.sound = {"skillHit", SoundWay::Manager}, .effect = nullptr, .dmgIndex = 7,
                                    .factor = 0.5f, .push = true, .lock = true, .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::SherinForm1Skill2;     // template: the ultimate's projectile
    EffectEnum skill3ExpTag = EffectEnum::SherinForm1Skill3Exp;  // template: the finisher's effect

    void Skill2() override;
    void Skill3() override;

    static FighterClass Class();
};
