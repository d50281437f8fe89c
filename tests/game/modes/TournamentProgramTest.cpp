// A whole tournament played headless from the home screen by scripted
// clicks: the mode selection, the fighter chooser, the draw, each round's
// fight played by the random pilot and back to the bracket, until the
// bracket shows the end (and the champion's reward is claimed on a win).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 56000;  // four fights of at most 210 s each, with loading and result screens

// Canvas pixels, origin bottom left (1920 x 1080): the clicks a player makes.
std::string TournamentScript() {
    std::string s = R"(
60  click 960 600    # Play: the mode selection
100 click 300 470    # the tournament
130 click 1380 210   # Go: the fighter chooser (no tournament yet)
160 click 1380 210   # Go with the random fighter: the draw and the bracket
)";
    // The bracket's play button for each round, and the champion's no-thanks once its bar has run out.
    for (int frame = 190; frame < kFrames - 100; frame += 60)
        s += std::to_string(frame) + " click 960 120\n" + std::to_string(frame + 30) + " click 960 270\n";
    return s;
}

TEST(TournamentProgram, ATournamentPlayedFromTheHomeScreenEndsOnTheBracketOnce) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_tournament_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    std::ofstream(dir / "input.txt") << TournamentScript();
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(kFrames) +
                                " --pilot random --data-dir " + (dir / "data").string() + " --input " +
                                (dir / "input.txt").string() + " --trace " + (dir / "trace.jsonl").string() + " 2> " +
                                (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The rounds: each match starts a fight; a won fight's round is recorded and the bracket shown again.
    std::vector<int> matchWaves;
    int fights = 0, ends = 0, rewards = 0, losses = 0;
    bool won = false;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto j = nlohmann::json::parse(line);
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

    std::ifstream prefs(dir / "data" / "prefs.json");
    const auto entries = nlohmann::json::parse(prefs)["entries"];
    const auto record = nlohmann::json::parse(entries["TouramentData"]["string"].get<std::string>());
    EXPECT_NE(record["characterSelect"], 0) << "the fighter drawn for the player is kept";
    const auto achievement = nlohmann::json::parse(entries["Achievement2"]["string"].get<std::string>());
    EXPECT_EQ(achievement["progress"], 1.0);
    const auto wallet = nlohmann::json::parse(entries["UserEmpty"]["string"].get<std::string>());
    EXPECT_EQ(wallet["golds"], 1000.0 + (won ? 1000.0 : 0.0));  // the first start's coins and the Easy champion's
    fs::remove_all(dir);
}

}  // namespace
