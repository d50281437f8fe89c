#pragma once
// A ki-blast shot; an ultimate, invulnerable throughout, that blinks beyond
// the opponent, back, and above it (TeleEffect), strikes it under a
// hit-stop that slows the whole fight (Skill2) and closes with a pushing
// kick that ends the hit-stop; an other skill that blinks three units in
// front of the opponent and strikes it four times, the fourth a push.
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class Andread17Controller : public KitFighter<Andread17Controller, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    // Both charge ends leave the opponent frozen for the rush.
    static constexpr FighterRows Rows{.ultimateCharge = {.slot = MoveSlot::Ultimate,
                                                         .zoom = 1.5f,
                                                         .effect = ChargeEffect::None,
                                                         .lockOverlay = true,
                                                         .freeAtEnd = FreeAtEnd::Never},
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .ease = 1,
                                                      .easeIn = 0.7f,
                                                      .hold = 1,
                                                      .zoom = 1.5f,
                                                      .lockOverlay = true,
                                                      .freeAtEnd = FreeAtEnd::Never,
                                                      .effectOffAtEnd = true}};
    // The ultimate's blinks: one unit beyond the opponent (twice), then just
    // above it within AboveSpread either way; later ones only flash.
    static constexpr BlinkDef Beyond{.landing = {.rule = Landing::Facing, .d = -1}, .effectAtLanding = false};
    static constexpr BlinkDef Above{.landing = {.rule = Landing::Offset, .d = 0, .h = 1}, .effectAtLanding = false};
    static constexpr float AboveSpread = 0.5f;
    static constexpr int BlinksBeyond = 2;
    // The other skill's silent blink three units in front.
    static constexpr BlinkDef InFront{.landing = {.rule = Landing::Facing, .d = 3}, .sound = {}, .effect = nullptr};
    static constexpr RampDef HitStop{.speed = 10, .yields = true};
    static constexpr StrikeDef Strike{.sound = {"adr17_2nd", SoundWay::Manager},
                                      .effect = "Andread17UltimateExplosion",
                                      .dmgIndex = 6,
                                      .factor = 1.0f / 3,
                                      .lock = true,
                                      .lockTime = 1};
    static constexpr StrikeDef Kick{
        .effect = "Andread17UltimateExplosion", .dmgIndex = 6, .factor = 1.0f / 3, .push = true, .lock = true, .lockTime = 1};
    // The other skill's strikes (on the ultimate's damage index); the
    // PushAt-th pushes and leaves the invulnerability, the others end it.
    static constexpr StrikeDef Barrage{.shake = "ShakeKnock",
                                       .effect = "Andread21AtkEffect",
                                       .dmgIndex = 6,
                                       .factor = 0.25f,
                                       .lock = true,
                                       .lockTime = 0.8f,
                                       .endsInvulnerability = true};
    static constexpr StrikeDef BarragePush = [] {
        StrikeDef s = Barrage;
        s.push = true;
        s.lockTime = 1;
        s.endsInvulnerability = false;
        return s;
    }();
    static constexpr int PushAt = 4;
    static constexpr SoundDef OtherSound{"adr17_3rd", SoundWay::Manager};
    static constexpr const char* OtherEffect = "Andread17AnotherSkill";

    int indexSkill2 = 0;  // TeleEffect events since the ultimate's charge
    int indexSkill3 = 0;  // DmgToTarget events since the other skill's charge
    engine::RoutineHandle delayTimeHandle;  // the running hit-stop ramp

    void EnterInitUltimate() override;
    void EnterUltimate() override;
    void EnterInitOtherSkill() override;
    void EnterOtherSkill() override;
    void Skill2() override;
    void Skill3() override;
    void TeleEffect();
    void KickDownTarget();
    void DmgToTarget();

    static FighterClass Class();
};
