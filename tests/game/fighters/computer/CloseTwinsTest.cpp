// The computer twins that close in on the player (teleports, dashes,
// strikes) on their authored templates in a quiet fight: what their rows
// leave to one-off steps, and moves cut short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "tests/support/FightProbe.h"
#include "tests/support/TraceField.h"

namespace {

using tracefield::Field;

class CloseTwins : public ::testing::Test {
protected:
    void TearDown() override { engine::Trace::Close(); }
    void Start(int npcId) {
        fight = pilotfight::QuietVersus(15, npcId);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        ASSERT_TRUE(player && npc && player->targetBase && npc->targetBase);
        player->currentHealth = player->maxHealth = 1e6f;  // no knock-out mid-move
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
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

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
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
    for (const Case& c : {Case{17, 0.5f, "GokiSSJ2AnotherSkill"}}) {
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

}  // namespace
