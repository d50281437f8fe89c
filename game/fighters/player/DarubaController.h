#pragma once
// The ultimate shows its charge effect only in the release clip and leaves a
// still projectile there; the other skill teleports beside the opponent,
// strikes it through its guard and ends with a push under a template effect.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"

class DarubaController : public StrikeFighter<DarubaController, PlayerController> {
public:
    // The ultimate's charge sets only isUsingSkill and shows no effect; its
    // wait is the longest of the teleport-and-strike fighters.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .wait = 1.4f, .kame = true, .freezeSelf = false,
                           .lockSelf = false, .effect = ChargeEffect::None}};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .kind = ReleaseKind::Stationary,
                                                .origin = Spot::UltimatePoint, .aim = Aim::None, .dmgIndex = 6,
                                                .record = true};
    static constexpr TeleportDef Teleport{};
    static constexpr StrikeDef Strike{.sound = {"slash", SoundWay::Manager}, .shake = "ShakeHit", .dmgIndex = 7,
                                      .factor = 0.5f, .lock = true, .ignoreDef = true, .lockTime = 1};
    static constexpr StrikeDef Push{.sound = {"hardPunch", SoundWay::Own}, .shake = "ShakeKnock", .effect = nullptr,
                                    .effectAfterHit = true, .dmgIndex = 7, .factor = 0.5f, .push = true, .lock = true,
                                    .ignoreDef = true, .lockTime = 1};

    EffectEnum skill2Tag = EffectEnum::DarubaSkill2;           // template: the ultimate's projectile
    EffectEnum skill3EffectTag = EffectEnum::DarubaSkill3Exp;  // template: the finisher's effect

    void Skill2() override { MoveKit::Release(*this, UltimateRelease, EffectEnumName(skill2Tag)); }
    void Skill2TuLuc() { MoveKit::ShowChargeEffect(*this, MoveSlot::Ultimate); }
    // The finisher, with the effect of a template field (hides the kit's).
    void DmgToTargetPush() { MoveKit::Strike(*this, Push, EffectEnumName(skill3EffectTag)); }

    static FighterClass Class();
};
