#pragma once
// A shuriken shot, an ultimate projectile from the ultimate's charge point,
// and an other skill that vanishes beside the frozen player and slashes it
// away, which makes the fighter hittable again. No charge shows an effect.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/TeleportFighter.h"

class NpcTasukeSusanoo : public TeleportFighter<NpcTasukeSusanoo, NPCController> {
public:
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .effect = ChargeEffect::None},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 2.5f, .effect = ChargeEffect::None},
        .shot = "ShootSkillShuriken"};
    static constexpr ReleaseDef UltimateRelease{.key = "TasukeSusanoUltimate", .aim = Aim::FromOwn, .dmgIndex = 6,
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
