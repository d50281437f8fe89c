// A versus match played headless from the home screen by scripted clicks:
// the mode selection, the versus chooser (both sides random), the boost
// popup, the fight played by the random pilot, and the result screen back
// home: the claim to the versus screen, or quit from the lose panel.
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

constexpr int kFrames = 15000;  // one fight of at most 210 s with its result screen

// Canvas pixels, origin bottom left (1920 x 1080): the clicks a player makes.
std::string VersusScript() {
    std::string s = R"(
60  click 960 600    # Play: the mode selection
100 click 300 620    # versus
130 click 1380 210   # Go: the versus chooser
160 click 700 80     # Pick: on to the opponent's side
190 click 1220 80    # Fight: the boost popup
220 click 960 340    # its Fight: the fight scene
)";
    // Once the fight is over: the decline controls (revive, triple offer), then quit on a loss.
    for (int frame = 400; frame < kFrames - 100; frame += 40)
        s += std::to_string(frame) + " click 960 310\n" + std::to_string(frame + 20) + " click 1210 340\n";
    return s;
}

TEST(VersusProgram, AVersusMatchPlayedFromTheHomeScreenPaysOnceAndReturnsHome) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_versus_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    std::ofstream(dir / "input.txt") << VersusScript();
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(kFrames) +
                                " --pilot random --data-dir " + (dir / "data").string() + " --input " +
                                (dir / "input.txt").string() + " --trace " + (dir / "trace.jsonl").string() + " 2> " +
                                (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> events;
    int homes = 0;
    bool versusReopened = false;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto j = nlohmann::json::parse(line);
        const std::string ev = j.value("ev", "");
        if (ev == "scene_loaded" && j["name"] == "HomeScene") ++homes;
        if (ev == "panel_open" && j["panel"] == "VersusPanel" && homes == 2) versusReopened = true;
        if (ev == "fight_start" || ev == "versus_win" || ev == "versus_lose" || ev == "versus_reward") events.push_back(ev);
    }
    ASSERT_GE(events.size(), 2u);
    const bool won = events[1] == "versus_win";
    EXPECT_EQ(events, won ? (std::vector<std::string>{"fight_start", "versus_win", "versus_reward"})
                          : (std::vector<std::string>{"fight_start", "versus_lose"}));
    EXPECT_EQ(homes, 2);
    EXPECT_EQ(versusReopened, won) << "the claim reopens the versus screen, quit the main menu";

    std::ifstream prefs(dir / "data" / "prefs.json");
    const auto entries = nlohmann::json::parse(prefs)["entries"];
    const auto wallet = nlohmann::json::parse(entries["UserEmpty"]["string"].get<std::string>());
    EXPECT_EQ(wallet["golds"], 1000.0 + (won ? 150.0 : 0.0));  // the first start's coins and the Easy win's
    fs::remove_all(dir);
}

}  // namespace
