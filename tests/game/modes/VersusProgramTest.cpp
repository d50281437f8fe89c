// A versus match played headless from the home screen by scripted clicks:
// the mode selection, the versus chooser (both sides random), the boost
// popup, the fight played by the random pilot, and the result screen back
// home: the claim to the versus screen, or quit from the lose panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "tests/support/HomeClicks.h"

namespace {

constexpr int kFrames = 15000;  // one fight of at most 210 s with its result screen

// Canvas pixels, origin bottom left (1920 x 1080): the clicks a player makes.
std::string VersusScript() {
    std::string s = kVersusFromHome;
    // Once the fight is over: the decline controls (revive, triple offer), then quit on a loss.
    for (int frame = 400; frame < kFrames - 100; frame += 40)
        s += std::to_string(frame) + " click 960 310\n" + std::to_string(frame + 20) + " click 1210 340\n";
    return s;
}

TEST(VersusProgram, AVersusMatchPlayedFromTheHomeScreenPaysOnceAndReturnsHome) {
    const ProgramRun run("versus_program", VersusScript(), kFrames);
    ASSERT_EQ(run.status, 0);

    std::vector<std::string> events;
    int homes = 0;
    bool versusReopened = false;
    for (const auto& j : run.Trace()) {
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

    EXPECT_EQ(run.Stored("UserEmpty")["golds"], 1000.0 + (won ? 150.0 : 0.0));  // the first start's coins and the Easy win's
}

}  // namespace
