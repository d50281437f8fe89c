#pragma once
// GokiSSJBlueController's moves with a silent vanish, quarter-damage strikes
// and a slow motion from Skill3Tuluc until the closing beam, aimed from its
// charge effect; the other skill's charge end leaves the opponent frozen.
#include "game/fighters/player/GokiSSJBlueController.h"

class GokiSSJ2Controller : public StrikeFighter<GokiSSJ2Controller, PlayerController> {
public:
    static constexpr bool FreesOpponentAtExit = true;
    static constexpr FighterRows Rows{.ultimateCharge = GokiController::Rows.ultimateCharge,
                                      .otherCharge = [] {
                                          ChargeDef c = GokiSSJBlueController::Rows.otherCharge;
                                          c.wait = 0.4f;
                                          c.fade = 0.5f;
                                          c.freeAtEnd = FreeAtEnd::Never;
                                          return c;
                                      }()};
    static constexpr ReleaseDef UltimateRelease = GokiSSJBlueController::UltimateRelease;
    static constexpr ReleaseDef OtherRelease = [] {
        ReleaseDef r = GokiSSJBlueController::OtherRelease;
        r.aim = Aim::FromOrigin;
        return r;
    }();
    static constexpr TeleportDef Teleport = [] {
        TeleportDef t = GokiSSJBlueController::Teleport;
        t.sound = {};
        return t;
    }();
    static constexpr StrikeDef Strike{.dmgIndex = 7, .factor = 0.25f, .lock = true, .lockTime = 1, .combo = true};
    static constexpr StrikeDef Push = [] {
        StrikeDef s = GokiSSJBlueController::Push;
        s.factor = 0.25f;
        return s;
    }();
    static constexpr SlowMotionDef SlowMotion{};

    EffectEnum enumSkillAnother = EffectEnum::GokiSSJ2AnotherSkill;  // template: the other skill's beam

    void EnterOtherSkill() override {}  // the beam freezes the fighter, not the state
    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;
    void Skill3Tuluc();

    // The other skill's second freeze (slow motion, the opponent frozen, the
    // charge effect shown) and the beam that ends it; its computer twin's too.
    static void BeginSecondFreeze(BaseController& f);
    static void CloseWithBeam(BaseController& f, const ReleaseDef& beam, std::string_view key = {});

    static FighterClass Class();
};
