#pragma once
// A shuriken shot; the ultimate's projectile leaves from the ultimate's
// charge point, which is never shown; the other skill teleports to its side
// of the opponent and slashes it through its guard. Neither charge shows an
// effect.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class TasukeSusanooController : public TeleportFighter<TasukeSusanooController, PlayerController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .effect = ChargeEffect::None},
        .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.slot = MoveSlot::Ultimate, .key = "TasukeSusanoUltimate",
                                                .origin = Spot::UltimatePoint, .aim = Aim::FromOwn, .dmgIndex = 6,
                                                .effectOff = EffectOff::Keep};
    static constexpr TeleportDef Teleport{.sound = {"teleport", SoundWay::Own},
                                          .returnSound = {"teleport", SoundWay::Own},
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::Facing, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Slash{.effect = "TasukeSusanoSlash", .dmgIndex = 7, .push = true, .lock = true,
                                     .ignoreDef = true, .lockTime = 1, .combo = false,
                                     .endsInvulnerability = true};

    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override { MoveKit::Strike(*this, Slash); }

    static FighterClass Class();
};
