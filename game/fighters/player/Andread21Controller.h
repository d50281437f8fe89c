#pragma once
// A ki-blast shot; an ultimate's beam from its charge effect, aimed from the
// other skill's; an other skill, invulnerable, that dashes onto the
// opponent, strikes it, jumps above it (TeleEffect), kicks it down (which
// ends the invulnerability and its own freeze), charges again (Skill3Tuluc)
// and fires a beam (Skill3Kame), each hit an eighth of the ultimate's damage.
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class Andread21Controller : public KitFighter<Andread21Controller, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate, .kame = true},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .easeIn = 0.7f,
                                                      .hold = 1,
                                                      .zoom = 1.5f,
                                                      .kame = true,
                                                      .effect = ChargeEffect::None,
                                                      .lockOverlay = true,
                                                      .freeAtEnd = FreeAtEnd::Never}};
    static constexpr SoundDef Laser{"adr21_laser", SoundWay::Manager};
    // From the ultimate's charge effect, aimed from the other skill's.
    static constexpr ReleaseDef UltimateRelease{
        .kind = ReleaseKind::OneHitBeam, .key = "Andread21Ultimate", .aim = Aim::FromPoint, .record = true};
    static constexpr DashDef Rush{.end = {.rule = Landing::Offset, .d = 0, .h = 0},
                                  .duration = 0.55f,
                                  .sound = {},
                                  .stop = TargetStop::None,
                                  .enableCollider = false,
                                  .fireChargeEffect = false};
    // Two units above the opponent, within JumpSpread either way, unflashed.
    static constexpr BlinkDef Jump{.landing = {.rule = Landing::Offset, .d = 0, .h = 2}, .effect = nullptr};
    static constexpr float JumpSpread = 0.5f;
    static constexpr StrikeDef Strike{.sound = {"punch", SoundWay::Manager},
                                      .effect = "Andread21AtkEffect",
                                      .dmgIndex = 6,
                                      .factor = 0.125f,
                                      .lock = true,
                                      .ignoreDef = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Kick = [] {
        StrikeDef s = Strike;
        s.effect = nullptr;
        s.push = true;
        s.endsInvulnerability = true;
        return s;
    }();
    static constexpr SoundDef ChargeAgain{"skillPowerUp", SoundWay::Manager};
    static constexpr ReleaseDef Kame{.slot = MoveSlot::OtherSkill,
                                     .kind = ReleaseKind::Beam,
                                     .key = "Andread21AnotherSkill",
                                     .origin = Spot::OtherPoint,
                                     .dmgIndex = 6,
                                     .factor = 0.125f,
                                     .record = true};

    void EnterOtherSkill() override;
    void Skill2() override;
    void Skill3() override { MoveKit::Strike(*this, Strike); }
    void TeleEffect();
    void KickDownTarget();
    void Skill3Tuluc();
    void Skill3Kame();

    static FighterClass Class();
};
