// The computer twins whose moves dash, park, rush, teleport and strike, on
// their authored templates in a real fight: each move's charge (cinematic,
// real-time wait at scale 0, charge sound, whether the player is free at its
// end), what the move then does in the trace (releases by kind and key,
// strikes, dashes, teleports, each with its damage), and the exit that hands
// the twin back to its decision engine with nobody left frozen, rooted or
// invulnerable.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/computer/NpcAndread17.h"
#include "tests/support/MoveTwins.h"
#include "tests/support/PilotFight.h"

namespace {

using movetwins::Charge;
using movetwins::Step;

constexpr auto kIn = engine::CinematicEase::EaseIn;

struct Move {
    int id;
    const char* cls;
    bool ultimate;
    Charge charge;
    std::vector<Step> steps;
};

// clang-format off
const Move kMoves[] = {
    {77, "NPCGotek", true, {0.5f, 0.5f, 2.5f, kIn, false},
     {{"dash"}, {"projectile:GotekUltimate", 6, 1}}},
    {77, "NPCGotek", false, {0.5f, 0.5f, 2, kIn, false},
     {{"projectile:GotekAnotherSkill", 7, 0.25f}, {"projectile:GotekAnotherSkill", 7, 0.25f},
      {"projectile:GotekAnotherSkill", 7, 0.25f}, {"projectile:GotekAnotherSkill", 7, 0.25f}}},
    {86, "NPCRasashi", true, {0.5f, 0.5f, 2.5f, kIn, true}, {{"dash"}}},
    {86, "NPCRasashi", false, {0.7f, 1, 1.5f, kIn, true, 1, false},
     {{"stationary:RashaShiAnother", 7, 1}}},
    {30, "NpcAndread16", true, {0.5f, 0.5f, 1.5f, kIn, false, 0.7f, false},
     {{"dash"}, {"strike", 6, 1.0f / 3}, {"strike", 6, 1.0f / 3}}},
    {30, "NpcAndread16", false, {0.5f, 0.5f, 2.5f, kIn, true}, {{"beam:Andread16AnotherSkill", 7, 1}}},
    {32, "NpcAndread17", true, {0.5f, 0.5f, 1.5f, kIn, false, 1, false}, {{"strike"}, {"strike", 6, 1}}},
    {32, "NpcAndread17", false, {0.5f, 0.5f, 1.5f, kIn, false, 1, false},
     {{"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}}},
};
// clang-format on

class MoveTwinsTest : public movetwins::Fixture {};

TEST_F(MoveTwinsTest, EachMoveChargesRunsItsStepsAndHandsBack) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(std::string(m.cls) + (m.ultimate ? " ultimate" : " other skill"));
        ASSERT_NO_FATAL_FAILURE(Begin(m.id, m.cls));
        ASSERT_NO_FATAL_FAILURE(CheckMove(m.ultimate, m.charge, m.steps));
        End();
    }
}

// Andread17's hit-stop: the scale drops at once to 10 x the frame's time and
// climbs back by its own scaled time, never above 1; a pause taken during it
// wins and holds the climb; the kick ends it, and a kick with no ramp (or
// one already over) only leaves the scale at 1.
TEST_F(MoveTwinsTest, Andread17HitStopYieldsToAPauseAndNeverPassesOne) {
    ASSERT_NO_FATAL_FAILURE(Begin(32, "NpcAndread17"));
    auto* twin = static_cast<NpcAndread17*>(npc);
    twin->isFreezeeControll = true;  // the decision engine stays still
    twin->KickDownTarget();          // no ramp ever started
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    const float dt = engine::Time::deltaTime();
    twin->Skill2();
    EXPECT_NEAR(engine::Time::timeScale(), 10 * dt, 1e-4f);
    float last = engine::Time::timeScale();
    fight->Step();
    EXPECT_GT(engine::Time::timeScale(), last);
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    for (int i = 0; i < 5; ++i) fight->Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    last = engine::Time::timeScale();
    EXPECT_GT(last, 0);
    EXPECT_LT(last, 1);
    for (int i = 0; i < 120 && engine::Time::timeScale() < 1; ++i) {
        fight->Step();
        EXPECT_LE(engine::Time::timeScale(), 1);
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::HitStop));
    // The kick cuts a running ramp short.
    twin->Skill2();
    fight->Step();
    EXPECT_LT(engine::Time::timeScale(), 1);
    twin->KickDownTarget();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    fight->Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    twin->KickDownTarget();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The random pilot against each twin on every difficulty (to the knock-out
// or 90 s): over the four fights each of the twin's own moves runs, as the
// trace names it, and is followed within 2 s by a hit of the twin on the player.
TEST(MoveTwinsFights, EachTwinsOwnMovesRunAndHitOnEveryDifficulty) {
    struct Twin {
        int id;
        std::vector<std::string> moves;
    };
    const Twin twins[] = {
        {77, {"dash", "projectile:GotekUltimate", "projectile:GotekAnotherSkill"}},
        {85, {"dash", "stationary:RashaShiAnother"}},
        {29, {"dash", "strike", "beam:Andread16AnotherSkill"}},
        {31, {"strike"}},
    };
    for (const Twin& twin : twins) {
        std::map<std::string, int> fired, hit;
        for (ModeNpc level : {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme}) {
            std::vector<std::pair<std::string, float>> open;  // move, time fired
            engine::Trace::OpenSink([&](std::string_view line) {
                const std::string ev = movetwins::Field(line, "ev");
                const float t = std::stof("0" + movetwins::Field(line, "t"));
                if (ev == "hit" && movetwins::Field(line, "side") == "player" &&
                    movetwins::Field(line, "attacker") == std::to_string(twin.id)) {
                    for (const auto& [move, at] : open)
                        if (t - at <= 2) ++hit[move];
                    std::erase_if(open, [&](const auto& o) { return t - o.second <= 2; });
                    return;
                }
                if (movetwins::Field(line, "side") != "npc") return;
                std::string move;
                if (ev == "skill" && movetwins::Field(line, "kind") != "shot")
                    move = movetwins::Field(line, "kind") + ":" + movetwins::Field(line, "key");
                else if (ev == "strike") move = "strike";
                else if (ev == "dash_move") move = "dash";
                else if (ev == "teleport") move = "teleport";
                if (move.empty()) return;
                ++fired[move];
                open.emplace_back(move, t);
            });
            pilotfight::Options o;
            o.seed = 60 + static_cast<uint64_t>(twin.id) + static_cast<uint64_t>(level);
            o.soakFighters = false;
            o.difficulty = level;
            o.playerId = 15;
            o.npcId = twin.id;
            {
                pilotfight::PilotFight fight(o);
                ASSERT_TRUE(fight.problem().empty()) << fight.problem();
                fight.Run(90);
                EXPECT_TRUE(fight.problem().empty()) << fight.problem();
            }
            engine::Trace::Close();
        }
        for (const std::string& move : twin.moves) {
            EXPECT_GT(fired[move], 0) << "NPC/" << twin.id << " never ran " << move;
            EXPECT_GT(hit[move], 0) << "NPC/" << twin.id << "'s " << move << " never hit";
        }
    }
}

}  // namespace
