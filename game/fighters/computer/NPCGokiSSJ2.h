#pragma once
// The computer twin of GokiSSJ2Controller: its rows but for a 0.7 s other-
// skill wait, a landing by facing, the vanish's return on its own source and
// the closing beam from the fixed "GokiSSJ2AnotherSkill" pool.
#include "game/fighters/player/GokiSSJ2Controller.h"

class NPCGokiSSJ2 : public StrikeFighter<NPCGokiSSJ2, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = GokiSSJ2Controller::Rows.ultimateCharge,
                                      .otherCharge = [] {
                                          ChargeDef c = GokiSSJ2Controller::Rows.otherCharge;
                                          c.wait = 0.7f;
                                          return c;
                                      }()};
    static constexpr ReleaseDef UltimateRelease = GokiSSJ2Controller::UltimateRelease;
    static constexpr ReleaseDef OtherRelease = [] {
        ReleaseDef r = GokiSSJ2Controller::OtherRelease;
        r.key = "GokiSSJ2AnotherSkill";
        return r;
    }();
    static constexpr TeleportDef Teleport = [] {
        TeleportDef t = GokiSSJ2Controller::Teleport;
        t.returnSound.way = SoundWay::Own;
        t.landing = {.rule = Landing::Facing, .d = 1};
        return t;
    }();
    static constexpr StrikeDef Strike = [] {
        StrikeDef s = GokiSSJ2Controller::Strike;
        s.effectAfterHit = true;
        return s;
    }();
    static constexpr StrikeDef Push = GokiSSJ2Controller::Push;

    void EnterOtherSkill() override {}  // the beam freezes the twin, not the state
    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;
    void Skill3Tuluc();

    static FighterClass Class();
};
