#pragma once
// A held ultimate beam, and an other skill that teleports beside the
// opponent, strikes it in a series ending with a push, charges again
// mid-move (Skill3Tuluc) and holds a beam at a quarter of the move's damage.
#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/StrikeFighter.h"
#include "game/fighters/player/GokiController.h"

class GokiSSJBlueController : public StrikeFighter<GokiSSJBlueController, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    // The other skill's charge leaves the fighter's own control free and
    // shows no effect: Skill3Tuluc shows it mid-move.
    static constexpr FighterRows Rows{.ultimateCharge = GokiController::Rows.ultimateCharge,
                                      .otherCharge = {.slot = MoveSlot::OtherSkill,
                                                      .zoom = 0.7f,
                                                      .kame = true,
                                                      .freezeSelf = false,
                                                      .effect = ChargeEffect::None}};
    static constexpr ReleaseDef UltimateRelease = [] {
        ReleaseDef r = GokiController::UltimateRelease;
        r.key = "GokiUltimate";
        return r;
    }();
    static constexpr ReleaseDef OtherRelease{.slot = MoveSlot::OtherSkill,
                                             .kind = ReleaseKind::Beam,
                                             .origin = Spot::OtherPoint,
                                             .aim = Aim::FromOwn,
                                             .dmgIndex = 7,
                                             .factor = 0.25f,
                                             .record = true,
                                             .hold = 1};
    static constexpr TeleportDef Teleport{.freezeTarget = false,
                                          .realtimeWait = false,
                                          .landing = {.rule = Landing::NearSide, .d = 1},
                                          .vulnerableAt = Vulnerable::Event};
    static constexpr StrikeDef Strike{
        .shake = "ShakeKnock", .dmgIndex = 7, .factor = 1.0f / 15, .lock = true, .lockTime = 1.1f, .combo = true};
    static constexpr StrikeDef Push{.effectAfterHit = true,
                                          .dmgIndex = 7,
                                          .factor = 1.0f / 15,
                                          .push = true,
                                          .lock = true,
                                          .lockTime = 1,
                                          .combo = true,
                                          .endsInvulnerability = true};

    EffectEnum enumSkillAnother = EffectEnum::GokiGodUltimate;  // template: the other skill's beam

    void EnterOtherSkill() override {}  // the beam freezes the fighter, not the state
    void Skill2() override;
    void Skill3() override;
    void Skill3Tuluc();

    static FighterClass Class();
};
