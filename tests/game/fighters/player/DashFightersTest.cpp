// The playable fighters whose moves dash beside the opponent and strike it,
// on their real templates in a real fight: each charge's cinematic, wait,
// time freeze, shown effect and what its end does with the opponent; each
// strike's damage and guard; each dash's end point and duration; the still
// projectiles on the opponent; the second cinematic and what the release's
// exit undoes of it; pilot fights where the moves run and hit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "game/fighters/player/FatbooController.h"
#include "game/fighters/player/RyjenController.h"
#include "game/fighters/player/SappaController.h"
#include "tests/support/KitFight.h"

namespace {

using engine::Vector3;
using tracefield::Field;

class DashFightersTest : public kitfight::KitFight {
protected:
    void Start(int playerId) { StartHeld(playerId); }
    void TearDown() override { engine::Trace::Close(); }
    static engine::GameObject* LiveOne(const std::string& key) {
        const auto live = Live(key);
        return live.empty() ? nullptr : live[0];
    }
    static bool CameraOnPhysicsStep() {
        return engine::CameraController::Main()->updateMode() == engine::CameraUpdate::FixedStep;
    }
};

// Which charge effect a charge shows.
enum class Shown { None, Ultimate, Other };

// Each charge through the state machine: cinematic, charge sound, real-time
// wait, whether time stops and the fighter's own control is frozen, the
// effect shown, and at its end the opponent and that effect.
TEST_F(DashFightersTest, ChargesByTheirRows) {
    struct Case {
        int id;
        const char* param;
        float easeIn, hold, zoom, wait;
        bool kame, freezesTime;
        Shown shown;
        bool frozenAfter, shownAfter;
    };
    const Case cases[] = {
        {58, "Ultimate", 0.5f, 0.5f, 2.5f, 0.7f, false, false, Shown::None, false, false},
        {58, "AnotherSkill", 0.5f, 0.5f, 2.5f, 1, false, true, Shown::Ultimate, false, true},
        {71, "Ultimate", 0.5f, 0.5f, 2.5f, 1, false, true, Shown::Ultimate, false, true},
        {71, "AnotherSkill", 0.5f, 0.5f, 2.5f, 1, false, true, Shown::Other, true, true},
        {41, "Ultimate", 0.7f, 1, 2.5f, 1, false, true, Shown::Ultimate, false, true},
        {41, "AnotherSkill", 0.5f, 0.5f, 2.5f, 1, true, true, Shown::Ultimate, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.param);
        int kame = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            kame += Field(l, "ev") == "sound" && Field(l, "clip").find("kameSound") != std::string::npos;
        });
        Start(c.id);
        const bool ultimate = c.param[0] == 'U';
        const char* charge = ultimate ? "InitUltimate" : "InitAnotherSkill";
        Request(c.param);
        ExpectCinematic(c.easeIn, c.hold, c.zoom);
        EXPECT_EQ(kame > 0, c.kame);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.freezesTime ? 0 : 1);
        EXPECT_EQ(player->isFreezeeControll, c.freezesTime);
        EXPECT_TRUE(npc->isFreezeeControll);
        EXPECT_EQ(player->parTuluc->activeSelf(), c.shown == Shown::Ultimate);
        EXPECT_EQ(player->parTuLucAnotherSkill->activeSelf(), c.shown == Shown::Other);
        const double real = static_cast<double>(engine::Time::unscaledTime());
        ASSERT_TRUE(StepUntil([&] { return player->GetInt(c.param) == 2; }, 200));
        EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - real, c.wait, 0.04);
        // The overlay's 1-s fade outlasts a shorter wait.
        EXPECT_EQ(player->renderCinematicCamera->color().a > 0, c.wait < 1);
        ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState(charge); }, 10));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(npc->isFreezeeControll, c.frozenAfter);
        engine::GameObject* effect = c.shown == Shown::Other ? player->parTuLucAnotherSkill.Get() : player->parTuluc.Get();
        if (c.shown != Shown::None) {
            EXPECT_EQ(effect->activeSelf(), c.shownAfter);
        }
        // The release's exit frees an opponent its strikes left frozen.
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill && player->animator->enabled(); }, 600));
        EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        fight.reset();
        engine::Trace::Close();
    }
}

// Each strike's damage (index x factor) on an unguarded opponent, and on a
// guarding one: the strikes that ignore the guard deal it whole.
TEST_F(DashFightersTest, StrikesDealTheirIndexTimesFactor) {
    struct Case {
        int id;
        const char* event;
        std::function<void(PlayerController*)> fire;
        int index;
        float factor;
        bool ignoresGuard;
    };
    auto fatboo = [](PlayerController* p) { return static_cast<FatbooController*>(p); };
    const Case cases[] = {
        {58, "DmgToTarget", [&](auto* p) { fatboo(p)->DmgToTarget(); }, 6, 0.1f, true},
        {58, "DmgToTargetPush", [&](auto* p) { fatboo(p)->DmgToTargetPush(); }, 6, 0.5f, true},
        {71, "DmgToTarget", [](auto* p) { static_cast<RyjenController*>(p)->DmgToTarget(); }, 7, 0.25f, false},
        {41, "DmgToTarget", [](auto* p) { static_cast<SappaController*>(p)->DmgToTarget(); }, 7, 0.5f, true},
    };
    int shown = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.event);
        if (shown != c.id) {
            fight.reset();
            Start(c.id);
            shown = c.id;
        }
        const float whole = player->CaculatorDmgSkill(c.index) * c.factor;
        for (bool guarding : {false, true}) {
            npc->currentHealth = npc->maxHealth;
            npc->isDefending = guarding;
            const float before = npc->currentHealth;
            c.fire(player);
            const float dealt = before - npc->currentHealth;
            if (!guarding || c.ignoresGuard) {
                EXPECT_NEAR(dealt, whole, 1e-2f) << guarding;
            } else {
                EXPECT_LT(dealt, whole - 1e-2f);
            }
            npc->isDefending = false;
            Frames(90);  // the hit reaction runs out
        }
    }
}

// Each dash's end point from the opponent's saved position and its duration;
// the fighter stays open to hits; the opponent's motion stopped or not.
TEST_F(DashFightersTest, DashesEndByTheirRules) {
    struct Case {
        int id;
        float duration;
        std::function<Vector3(Vector3 target, Vector3 own, bool isRight)> end;
        bool stopsTarget;  // the opponent's steering target (and, for Ryjen, its smoothing) zeroed
    };
    const Case cases[] = {
        {58, 0.3f, [](Vector3 t, Vector3 o, bool) { return t + (o - t).Normalized() * 2; }, true},
        {71, 0.4f, [](Vector3 t, Vector3, bool right) { return t + Vector3{right ? -0.5f : 0.5f, 0, 0}; }, true},
        {41, 0.2f, [](Vector3 t, Vector3, bool right) { return t + Vector3{right ? -1.0f : 1.0f, 0, 0}; }, false},
    };
    for (const Case& c : cases)
        for (float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(std::to_string(c.id) + (side < 0 ? " from the left" : " from the right"));
            Start(c.id);
            npc->transform().SetPosition({3 * side, 0.5f, 0});
            player->transform().SetPosition({-4 * side, -1, 0});
            Frames(2);
            const Vector3 target = player->savePosTarget, own = player->transform().position();
            const Vector3 end = c.end(target, own, player->isRight);
            npc->targetVelocity = {2, 0, 0};
            if (c.id == 58) static_cast<FatbooController*>(player)->TeleEffect();
            else if (c.id == 71) static_cast<RyjenController*>(player)->TeleEffect();
            else static_cast<SappaController*>(player)->EnterOtherSkill();
            EXPECT_FALSE(player->canNotTakeDmg);
            EXPECT_EQ(npc->targetVelocity.x == 0, c.stopsTarget);
            const float t0 = engine::Time::time();
            ASSERT_TRUE(StepUntil([&] { return (player->transform().position() - end).Magnitude() < 1e-3f; }, 60));
            EXPECT_NEAR(engine::Time::time() - t0, c.duration, 0.02f);
            fight.reset();
        }
}

// The still projectiles stand on the opponent's saved position: Ryjen's
// other skill (index 7 x 0.75, after freezing the opponent again) and
// Sappa's ultimate (index 6); Ryjen's ultimate leaves the charge point.
TEST_F(DashFightersTest, StillProjectilesStandOnTheOpponent) {
    struct Case {
        int id;
        bool ultimate;
        const char* key;
        int index;
        float factor;
        bool still;
    };
    for (const Case& c : {Case{71, false, "RyjenAnotherSkill", 7, 0.75f, true},
                          Case{41, true, "SappaUltimate", 6, 1, true},
                          Case{71, true, "RyjenUltimate", 6, 1, false}}) {
        SCOPED_TRACE(c.key);
        float damage = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            if (Field(l, "ev") == "skill" && Field(l, "key") == c.key) damage = std::stof(Field(l, "damage"));
        });
        Start(c.id);
        npc->isFreezeeControll = false;
        npc->transform().SetPosition({3, 0, 0});
        Frames(2);
        engine::GameObject* effect = c.ultimate ? player->parTuluc.Get() : player->parTuLucAnotherSkill.Get();
        effect->SetActive(true);
        const Vector3 chargePoint = player->parTuluc->transform().position();
        c.ultimate ? player->Skill2() : player->Skill3();
        engine::GameObject* go = LiveOne(c.key);
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_NEAR(damage, player->CaculatorDmgSkill(c.index) * c.factor, 1e-2f);
        const Vector3 at = go->transform().position();
        EXPECT_NEAR((at - (c.still ? player->savePosTarget : chargePoint)).Magnitude(), 0, 1e-4f);
        if (!c.ultimate) {
            EXPECT_TRUE(npc->isFreezeeControll);
        }
        Frames(3);
        EXPECT_EQ((go->transform().position() - at).Magnitude() < 1e-4f, c.still);
        fight.reset();
        engine::Trace::Close();
    }
}

// Fatboo's other skill gives time back before its held projectile and
// leaves the ultimate's charge effect on.
TEST_F(DashFightersTest, FatbooOtherSkillGivesTimeBackAndKeepsTheUltimateEffect) {
    Start(58);
    Request("AnotherSkill");
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    player->Skill3();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(player->animator->updateMode(), engine::AnimatorUpdateMode::Normal);
    EXPECT_TRUE(CameraOnPhysicsStep());
    engine::GameObject* shot = LiveOne("FatBooAnotherSkill");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(player->objSkillKame.Get(), shot);
    EXPECT_FALSE(player->animator->enabled());
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    EXPECT_TRUE(player->parTuluc->activeSelf());
}

// Sappa's other skill stops time twice: at its charge and at Skill3Tuluc,
// whose cinematic target holds with no timed end; Skill3 gives time back
// with a recorded beam of index 7 x 0.5; the exit clears the cinematic.
TEST_F(DashFightersTest, SappaSecondCinematicLastsUntilItsBeam) {
    float beamDamage = 0;
    engine::Trace::OpenSink([&](std::string_view l) {
        if (Field(l, "ev") == "skill" && Field(l, "key") == "SappaAnotherSkill") beamDamage = std::stof(Field(l, "damage"));
    });
    Start(41);
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(StepUntil([&] { return engine::Time::timeScale() == 0; }, 120));
    EXPECT_TRUE(player->parTuLucAnotherSkill->activeSelf());
    EXPECT_FALSE(CameraOnPhysicsStep());
    EXPECT_TRUE(player->skeletonAnim->useUnscaledTime);
    const auto& targets = player->cameraCinematic->targets();
    ASSERT_FALSE(targets.empty());
    EXPECT_FLOAT_EQ(targets.back().easeInDuration, SappaController::SecondEaseIn);
    EXPECT_FLOAT_EQ(targets.back().holdDuration, -1);
    EXPECT_FLOAT_EQ(targets.back().zoom, 2.5f);
    const double real = static_cast<double>(engine::Time::unscaledTime());
    ASSERT_TRUE(StepUntil([&] { return LiveOne("SappaAnotherSkill") != nullptr; }, 120));
    EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - real, 0.6, 0.04);  // clip time, on real time
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(player->skeletonAnim->useUnscaledTime);
    EXPECT_EQ(player->objSkillKame.Get(), LiveOne("SappaAnotherSkill"));
    EXPECT_NEAR(beamDamage, player->CaculatorDmgSkill(7) * 0.5f, 1e-2f);
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    EXPECT_TRUE(player->cameraCinematic->targets().empty());
}

// A hit between Skill3Tuluc and Skill3 leaves the move: its exit gives time,
// the state machine, the camera and the skeleton back and clears the
// cinematic, so the fight does not stay frozen.
TEST_F(DashFightersTest, SappaExitEndsASecondFreezeThatSkill3NeverEnded) {
    Start(41);
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    static_cast<SappaController*>(player)->Skill3Tuluc();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    player->GetHit(1, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState("AnotherSkill"); }, 30));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(player->animator->updateMode(), engine::AnimatorUpdateMode::Normal);
    EXPECT_TRUE(CameraOnPhysicsStep());
    EXPECT_FALSE(player->skeletonAnim->useUnscaledTime);
    EXPECT_TRUE(player->cameraCinematic->targets().empty());
    EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting);
    const float t = engine::Time::time();
    Frames(10);
    EXPECT_GT(engine::Time::time(), t);  // the fight goes on
}

// Against the computer with the random pilot: each fighter's own moves run
// (dashes, strikes and releases, traced) and its hits land.
TEST(DashFightersPilot, EachFighterDashesStrikesAndHits) {
    struct Pilot {
        int id;
        std::vector<std::string> own;
    };
    const Pilot pilots[] = {{58, {"dash_move", "strike", "FatBooAnotherSkill"}},
                            {72, {"dash_move", "strike", "RyjenUltimate", "RyjenAnotherSkill"}},
                            {42, {"dash_move", "strike", "SappaUltimate", "SappaAnotherSkill"}}};
    for (const Pilot& p : pilots) {
        const kitfight::OwnMoves m = kitfight::PilotOwnMoves(p.id, p.own);
        for (const std::string& k : p.own) EXPECT_GT(m.seen.count(k) ? m.seen.at(k) : 0, 0) << p.id << " " << k;
        EXPECT_GT(m.hits, 0) << p.id;
    }
}

}  // namespace
