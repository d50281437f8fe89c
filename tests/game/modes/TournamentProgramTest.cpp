// A whole tournament played headless from the home screen by scripted
// clicks: the mode selection, the fighter chooser, the draw, each round's
// fight played by the random pilot and back to the bracket, until the
// bracket shows the end (and the champion's reward is claimed on a win).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "tests/support/HomeClicks.h"

namespace {

constexpr int kFrames = 56000;  // four fights of at most 210 s each, with loading and result screens

// Canvas pixels, origin bottom left (1920 x 1080): the clicks a player makes.
std::string TournamentScript() {
    std::string s = kTournamentFromHome;
    // The bracket's play button for each round, and the champion's no-thanks once its bar has run out.
    for (int frame = 190; frame < kFrames - 100; frame += 60)
        s += std::to_string(frame) + " click 960 120\n" + std::to_string(frame + 30) + " click 960 270\n";
    return s;
}

TEST(TournamentProgram, ATournamentPlayedFromTheHomeScreenEndsOnTheBracketOnce) {
    const ProgramRun run("tournament_program", TournamentScript(), kFrames);
    ASSERT_EQ(run.status, 0);

    // The rounds: each match starts a fight; a won fight's round is recorded and the bracket shown again.
    std::vector<int> matchWaves;
    int fights = 0, ends = 0, rewards = 0, losses = 0;
    bool won = false;
    for (const auto& j : run.Trace()) {
        const std::string ev = j.value("ev", "");
        if (ev == "tournament_match") matchWaves.push_back(j["wave"]);
        if (ev == "fight_start") ++fights;
        if (ev == "tournament_lose") ++losses;
        if (ev == "tournament_reward") ++rewards;
        if (ev == "tournament_end") {
            ++ends;
            won = j["won"];
            EXPECT_TRUE(j["first"]);
        }
    }
    ASSERT_FALSE(matchWaves.empty());
    for (size_t i = 0; i < matchWaves.size(); ++i) EXPECT_EQ(matchWaves[i], static_cast<int>(i)) << "one match per round";
    EXPECT_EQ(fights, static_cast<int>(matchWaves.size()));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(won, matchWaves.size() == 4 && losses == 0);
    EXPECT_EQ(losses, won ? 0 : 1);
    EXPECT_EQ(rewards, won ? 1 : 0);

    const auto record = run.Stored("TouramentData");
    EXPECT_NE(record["characterSelect"], 0) << "the fighter drawn for the player is kept";
    EXPECT_EQ(run.Stored("Achievement2")["progress"], 1.0);
    EXPECT_EQ(run.Stored("UserEmpty")["golds"], 1000.0 + (won ? 1000.0 : 0.0));  // the first start's coins and the Easy champion's
}

}  // namespace
