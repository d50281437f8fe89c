#pragma once
// The computer twin of Andread17Controller: an untouchable ultimate that
// blinks around the player three times, strikes it with a hit-stop and
// kicks it; an other skill that jumps in beside the player and strikes it
// four times, the last a push.
#include "engine/core/Routine.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

class NpcAndread17 : public KitFighter<NpcAndread17, NPCController> {
public:
    // Both charges keep the player frozen into the move.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 1.5f, .effect = ChargeEffect::None,
                           .freeAtEnd = FreeAtEnd::Never},
        .otherCharge = {.slot = MoveSlot::OtherSkill, .zoom = 1.5f, .freeAtEnd = FreeAtEnd::Never,
                        .effectOffAtEnd = true}};
    // Blinks 1 and 2 beyond the player, 3 above it (a random half unit aside).
    static constexpr LandingDef Beyond{.rule = Landing::Facing, .d = -1};
    static constexpr LandingDef Above{.rule = Landing::Above, .d = 0.5f, .h = 1};
    static constexpr int Blinks = 3;
    static constexpr LandingDef JumpIn{.rule = Landing::Facing, .d = 3};
    // The hit-stop: from the first frame's time x 10 back up to 1.
    static constexpr RampDef HitStop{.speed = 10};
    static constexpr StrikeDef Strike{.sound = {"adr17_2nd", SoundWay::Own}, .effect = "Andread17UltimateExplosion",
                                      .lock = true, .lockTime = 1, .comboDamage = true};
    static constexpr StrikeDef Kick{.effect = "Andread17UltimateExplosion", .dmgIndex = 6, .push = true,
                                    .lock = true, .lockTime = 1};
    // The other skill's strikes: index 6, a quarter each; the fourth pushes.
    static constexpr StrikeDef Barrage{.shake = "ShakeKnock", .effect = "Andread21AtkEffect", .dmgIndex = 6,
                                       .factor = 0.25f, .lock = true, .lockTime = 0.8f,
                                       .endsInvulnerability = true};
    static constexpr StrikeDef BarrageLast{.shake = "ShakeKnock", .effect = "Andread21AtkEffect", .dmgIndex = 6,
                                           .factor = 0.25f, .push = true, .lock = true, .lockTime = 1};
    static constexpr int BarrageCount = 4;

    int indexSkill2 = 0;  // blinks since the ultimate's charge
    int indexSkill3 = 0;  // strikes since the other skill's charge
    engine::RoutineHandle delayTimeHandle{};  // the running hit-stop (null: none)

    void EnterInitUltimate() override;
    void EnterInitOtherSkill() override;
    void EnterUltimate() override;
    void ExitUltimate() override;
    void EnterOtherSkill() override;
    void OnDestroy() override;
    void Skill2() override;
    void Skill3() override;

    // Animation events.
    void TeleEffect();
    void KickDownTarget();
    void DmgToTarget();

    static FighterClass Class();
};
