#pragma once
// The computer twin of Andread21Controller: a laser from the ultimate's
// charge point aimed along the line from the other skill's; an other skill
// that dashes into the player (untouchable), blinks above it, strikes it
// with combo hits, kicks it, charges again and closes with a beam.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcAndread21 : public KitFighter<NpcAndread21, NPCController> {
public:
    // The other skill's charge shows no effect and keeps the player frozen.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .kame = true},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .kame = true, .effect = ChargeEffect::None,
                        .freeAtEnd = FreeAtEnd::Never}};
    static constexpr ReleaseDef Laser{.kind = ReleaseKind::OneHitBeam, .key = "Andread21Ultimate",
                                      .origin = Spot::UltimatePoint, .aim = Aim::FromPoint, .dmgIndex = 6,
                                      .record = true};
    // Onto the player's saved position in 0.55 s, untouchable until the kick.
    static constexpr DashDef Rush{.end = {.rule = Landing::Offset, .d = 0, .h = 0},
                                  .duration = 0.55f,
                                  .sound = {},
                                  .stop = TargetStop::None,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    static constexpr BlinkDef Above{.landing = {.rule = Landing::Above, .d = 0.5f, .h = 2},
                                    .sound = {"teleport", SoundWay::Own}, .effect = nullptr};
    static constexpr StrikeDef Strike{.sound = {"punch", SoundWay::Own}, .effect = "Andread21AtkEffect",
                                      .lock = true, .ignoreDef = true, .lockTime = 1, .comboDamage = true};
    static constexpr StrikeDef Kick{.sound = {"punch", SoundWay::Own}, .effect = nullptr, .push = true,
                                    .lock = true, .ignoreDef = true, .lockTime = 1, .endsInvulnerability = true,
                                    .comboDamage = true};
    // The closing beam pays from the ultimate's index.
    static constexpr ReleaseDef CloseBeam{.slot = MoveSlot::OtherSkill, .kind = ReleaseKind::Beam,
                                          .key = "Andread21AnotherSkill", .origin = Spot::OtherPoint,
                                          .dmgIndex = 6, .record = true};

    void EnterOtherSkill() override;
    void Skill2() override;
    void Skill3() override;

    // Animation events of the other skill.
    void TeleEffect();
    void KickDownTarget();
    void Skill3Tuluc();
    void Skill3Kame();

    static FighterClass Class();
};
