// Whole fights, the computer on its decision engine against the random pilot,
// at every difficulty: no crash, every fight ends by knock-out or time-out,
// health and mana stay within their range.
//
// The normal run plays two fights per difficulty. The full soak of 100 fights:
//   build/<dir>/tests/test_game_fight_soak --gtest_also_run_disabled_tests --gtest_filter='FightSoak.*'
// (under the sanitiser build: the asan preset's build folder). OMBRELUX_SOAK_FIGHTS sets another count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/PilotFight.h"

namespace {

constexpr ModeNpc kDifficulties[] = {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme, ModeNpc::Training};
constexpr int kFighters[] = {1, 5, 15, 19, 23, 30, 46, 58, 76, 1006};

void PlayFights(int count) {
    int knockOuts = 0, timeOuts = 0;
    for (int i = 0; i < count; ++i) {
        pilotfight::Options o;
        o.seed = 1000 + static_cast<uint64_t>(i);
        o.difficulty = kDifficulties[i % 5];
        o.playerId = kFighters[i % 10];
        o.npcId = kFighters[(i * 3 + 1) % 10];
        pilotfight::PilotFight fight(o);
        ASSERT_TRUE(fight.problem().empty()) << fight.problem();
        fight.Run(240);
        const std::string what = "fight " + std::to_string(i) + " (difficulty " +
                                 std::to_string(static_cast<int>(o.difficulty)) + ", " + std::to_string(o.playerId) +
                                 " vs " + std::to_string(o.npcId) + ")";
        EXPECT_TRUE(fight.Over()) << what << " never ended";
        EXPECT_TRUE(fight.KnockedOut() || fight.TimedOut()) << what;
        EXPECT_TRUE(fight.problem().empty()) << what << ": " << fight.problem();
        knockOuts += fight.KnockedOut() && !fight.TimedOut();
        timeOuts += fight.TimedOut();
    }
    ::testing::Test::RecordProperty("knock_outs", knockOuts);
    ::testing::Test::RecordProperty("time_outs", timeOuts);
}

int FullCount() {
    const char* env = std::getenv("OMBRELUX_SOAK_FIGHTS");
    return env ? std::max(1, std::atoi(env)) : 100;
}

TEST(FightSoak, TwoFightsPerDifficulty) { PlayFights(10); }

TEST(FightSoak, DISABLED_HundredFights) { PlayFights(FullCount()); }

}  // namespace
