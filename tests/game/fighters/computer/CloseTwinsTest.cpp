// The computer twins that close in on the player (teleports, dashes,
// strikes) on their authored templates in a quiet fight: what their rows
// leave to one-off steps, and moves cut short.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/computer/NPCEvilBoo.h"
#include "game/fighters/computer/NPCFatBoo.h"
#include "game/fighters/computer/NPCKelfala.h"
#include "game/fighters/computer/NPCSamazu.h"
#include "game/fighters/computer/NpcRyjenController.h"
#include "game/fighters/computer/NpcVigitto.h"
#include "tests/support/KitFight.h"
#include "tests/support/TraceField.h"

namespace {

using kitfight::Field;

class CloseTwins : public kitfight::KitFight {
protected:
    void TearDown() override { engine::Trace::Close(); }
    // A quiet fight of the player's Goki against NPC/<id>, its player
    // unbeatable (no knock-out mid-move).
    void Start(int npcId) {
        KitFight::Start(15, npcId);
        player->currentHealth = player->maxHealth = 1e6f;
    }
    // The decision engine asks for a move until its charge begins.
    bool Request(bool ultimate) {
        npc->currentMana = 1000;
        const NPCState state = ultimate ? NPCState::Ultimate : NPCState::OtherSkill;
        return StepUntil([&] {
            if (npc->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill")) return true;
            if (npc->currentNpcState != state) npc->SetNpcState(state);
            return false;
        }, 300);
    }

    // Collects this fight's trace lines of one event on the computer's side.
    void Collect(const char* event) {
        lines.clear();
        engine::Trace::OpenSink([this, event](std::string_view line) {
            if (Field(line, "ev") == event && Field(line, "side") == "npc") lines.emplace_back(line);
        });
    }

    std::vector<std::string> lines;
};

// A hit between a move's second freeze and the beam that should end it (a
// shot already in flight) leaves the move state: the exit gives the time
// scale back, and the beam never comes.
TEST_F(CloseTwins, ASecondFreezeCutShortByAHitGivesTimeBack) {
    struct Case {
        int id;
        float scale;  // while the second freeze holds
        const char* beam;
    };
    for (const Case& c : {Case{17, 0.5f, "GokiSSJ2AnotherSkill"}, Case{42, 0, "SappaAnotherSkill"}}) {
        const std::string at = "NPC/" + std::to_string(c.id);
        Start(c.id);
        int beams = 0;
        engine::Trace::OpenSink([&](std::string_view line) {
            beams += Field(line, "ev") == "skill" && Field(line, "key") == c.beam;
        });
        ASSERT_TRUE(Request(false)) << at;
        ASSERT_TRUE(StepUntil([&] { return npc->parTuLucAnotherSkill->activeSelf(); }, 400)) << at;
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << at;
        ASSERT_FALSE(npc->canNotTakeDmg) << at;
        npc->GetHit(10, false, false, false, false, 0, false);
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("AnotherSkill"); }, 10)) << at;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << at;
        EXPECT_EQ(npc->currentNpcState, NPCState::None) << at;
        for (int i = 0; i < 120; ++i) fight->Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << at;
        EXPECT_EQ(beams, 0) << at;
        engine::Trace::Close();
        fight.reset();
    }
}

// A dash ends d units beside the player's position as the dash began, on
// the twin's side; a player that moves meanwhile is not followed.
TEST_F(CloseTwins, DashesEndBesideWhereThePlayerStoodAtTheirStart) {
    struct Case {
        int id;
        std::function<void(NPCController*)> dash;
        float d, seconds;
    };
    const Case cases[] = {
        {72, [](NPCController* n) { static_cast<NpcRyjenController*>(n)->TeleEffect(); }, 0.5f, 0.4f},
        {42, [](NPCController* n) { n->EnterOtherSkill(); }, 1, 0.2f},
        {59, [](NPCController* n) { static_cast<NPCFatBoo*>(n)->TeleEffect(); }, 1, 0.3f},
    };
    for (const Case& c : cases)
        for (float side : {-5.0f, 5.0f}) {
            const std::string at = "NPC/" + std::to_string(c.id) + (side < 0 ? " right of" : " left of");
            Start(c.id);
            npc->isFreezeeControll = player->isFreezeeControll = true;  // both stand still
            player->transform().SetPosition({0, 0, 0});
            npc->transform().SetPosition({side, 0, 0});
            fight->Step();
            const engine::Vector3 target = npc->savePosTarget;
            const bool right = npc->isRight;
            EXPECT_EQ(right, side < 0) << at;
            c.dash(npc);
            player->transform().SetPosition({2, 0, 0});  // moves off at once
            const double t0 = engine::Time::timeAsDouble();
            ASSERT_TRUE(StepUntil([&] {
                return (npc->transform().position() - (target + engine::Vector3{right ? -c.d : c.d, 0, 0})).Magnitude() < 1e-3f;
            }, 120)) << at;
            EXPECT_NEAR(engine::Time::timeAsDouble() - t0, c.seconds, 0.04) << at;
            EXPECT_FALSE(npc->canNotTakeDmg) << at;  // no dash here makes the twin invulnerable
            engine::Trace::Close();
            fight.reset();
        }
}

// The lightning strikes four times, after waits of 0, 0.13, 0.26 and 0.39 s
// (each rounded up to a frame), a quarter of the other skill's damage each;
// once the lightning is hidden the strikes stop while the series runs on.
TEST_F(CloseTwins, SamazuLightningStrikesOnAGrowingIntervalWhileShown) {
    for (int hideAfter : {4, 2}) {
        const std::string at = "hidden after " + std::to_string(hideAfter);
        Start(70);
        npc->isFreezeeControll = true;  // the decision engine stays still
        Collect("strike");
        const double t0 = engine::Time::timeAsDouble();
        npc->Skill3();
        engine::GameObject* lightning = npc->objSkillKame.Get();
        ASSERT_NE(lightning, nullptr) << at;
        EXPECT_NEAR((lightning->transform().position() - npc->savePosTarget).Magnitude(), 0, 1e-3f) << at;
        std::vector<double> times;
        for (int i = 0; i < 90; ++i) {
            if (times.size() < lines.size()) times.push_back(engine::Time::timeAsDouble() - t0);
            if (static_cast<int>(lines.size()) == hideAfter) lightning->SetActive(false);
            fight->Step();
        }
        ASSERT_EQ(static_cast<int>(lines.size()), hideAfter) << at;
        const double expected[] = {0, 0.13, 0.39, 0.78};
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05) << at << " strike " << i;
        for (const std::string& l : lines)
            EXPECT_NEAR(std::stof(Field(l, "damage")), npc->CaculatorDmgSkill(7) * 0.25f, 1e-2f) << at;
        EXPECT_FALSE(npc->animator->enabled()) << at;  // held 1.2 s after the last
        engine::Trace::Close();
        fight.reset();
    }
}

// Each ball leaves from its own anchor, the second anchor's pushing, and
// takes its anchor away; an anchor whose event never fires stays shown.
TEST_F(CloseTwins, KelfalaBallsLeaveFromTheirAnchors) {
    Start(89);
    ASSERT_TRUE(Request(true));
    engine::GameObject* anchors = nullptr;
    for (engine::Transform* t : npc->transform().children())
        if (t->gameObject().name() == "trnBalls") anchors = &t->gameObject();
    ASSERT_NE(anchors, nullptr);
    ASSERT_GE(anchors->transform().childCount(), 2);  // Kelfala uses the first two
    engine::GameObject& first = anchors->transform().GetChild(0)->gameObject();
    engine::GameObject& second = anchors->transform().GetChild(1)->gameObject();
    EXPECT_TRUE(first.activeSelf() && second.activeSelf());
    EXPECT_EQ(npc->objSkillKame.Get(), npc->parTuluc.Get());
    ASSERT_TRUE(StepUntil([&] { return npc->animator->IsInState("Ultimate"); }, 120));
    npc->isFreezeeControll = true;
    const engine::Vector3 from = second.transform().position();
    npc->animator->SetEnabled(false);  // the clip's own events wait
    static_cast<NPCKelfala*>(npc)->Skill2_1();
    engine::GameObject* ball = npc->objSkillKame.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->GetComponent<SkillShoot>()->isPush);
    EXPECT_NEAR((ball->transform().position() - from).Magnitude(), 0, 1e-3f);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_TRUE(first.activeSelf());
    static_cast<NPCKelfala*>(npc)->Skill2_2();
    ASSERT_NE(npc->objSkillKame.Get(), ball);
    EXPECT_FALSE(npc->objSkillKame->GetComponent<SkillShoot>()->isPush);
    EXPECT_FALSE(first.activeSelf());
}

// Sappa's second cinematic holds the camera on it with no timed end: the
// target stays after the move, until the next charge clears it.
TEST_F(CloseTwins, SappaSecondCinematicHoldsTheCameraUntilTheNextCharge) {
    Start(42);
    ASSERT_TRUE(Request(false));
    ASSERT_TRUE(StepUntil([&] { return npc->parTuLucAnotherSkill->activeSelf(); }, 200));
    const auto& targets = npc->cameraCinematic->targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_FLOAT_EQ(targets[0].easeInDuration, 0.2f);
    EXPECT_LT(targets[0].holdDuration, 0);
    EXPECT_FLOAT_EQ(targets[0].zoom, 2.5f);
    EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseOut);
    ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 400));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_EQ(npc->cameraCinematic->targets().size(), 1u);
    EXPECT_LT(npc->cameraCinematic->targets()[0].holdDuration, 0);
    player->isHitting = false;
    player->isFreezeeControll = false;
    ASSERT_TRUE(Request(true));
    ASSERT_EQ(npc->cameraCinematic->targets().size(), 1u);
    EXPECT_FLOAT_EQ(npc->cameraCinematic->targets()[0].holdDuration, 0.5f);
}

// Evil Boo's ultimate: three risers started with the charge fire 0.3, 0.6
// and 0.9 s of game time after its end; Skill2 (0.3 s into the move) starts
// three fallers on the same steps: six projectiles of a third each.
TEST_F(CloseTwins, EvilBooRisersWaitForTimeAndFallersFollowTheRelease) {
    Start(57);
    Collect("skill");
    ASSERT_TRUE(Request(true));
    npc->currentMana = 0;  // no second move afterwards
    EXPECT_TRUE(npc->parTuluc->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("InitUltimate"); }, 120));
    EXPECT_TRUE(lines.empty());  // nothing while time stood still
    const double end = engine::Time::timeAsDouble();
    std::vector<double> times;
    for (int i = 0; i < 120; ++i) {
        while (times.size() < lines.size()) times.push_back(engine::Time::timeAsDouble() - end);
        fight->Step();
    }
    ASSERT_EQ(lines.size(), 6u);
    const double expected[] = {0.3, 0.6, 0.6, 0.9, 0.9, 1.2};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Field(lines[i], "key"), "EvilBooUltimate") << i;
        EXPECT_NEAR(std::stof(Field(lines[i], "damage")), npc->CaculatorDmgSkill(6) / 3, 1e-2f) << i;
        EXPECT_NEAR(times[i], expected[i], 0.05) << i;
    }
    EXPECT_FALSE(npc->parTuluc->activeSelf());
}

// Vigitto's other skill shows the ultimate's effect at its charge, sweeps
// with the sword collider on and puts sword and sweep away at its exit.
TEST_F(CloseTwins, VigittoSweepsWithItsSwordOnUntilTheExit) {
    Start(74);
    engine::Collider2D* sword = nullptr;
    for (engine::Transform* t : npc->transform().children())
        if (t->gameObject().name() == VigittoController::SwordCollider) sword = t->gameObject().GetComponent<engine::Collider2D>();
    ASSERT_NE(sword, nullptr);
    EXPECT_FALSE(sword->enabled());
    ASSERT_TRUE(Request(false));
    EXPECT_TRUE(npc->parTuluc->activeSelf());
    EXPECT_FALSE(npc->parTuLucAnotherSkill->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return npc->parTuLucAnotherSkill->activeSelf(); }, 200));
    EXPECT_FALSE(npc->parTuluc->activeSelf());
    EXPECT_TRUE(sword->enabled());
    EXPECT_EQ(npc->objSkillKame.Get(), npc->parTuLucAnotherSkill.Get());
    ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("AnotherSkill"); }, 200));
    EXPECT_FALSE(sword->enabled());
    EXPECT_FALSE(npc->parTuLucAnotherSkill->activeSelf());
}

}  // namespace
