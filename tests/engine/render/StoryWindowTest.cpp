// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
// A whole story level played in the window with mouse clicks only: the
// clicks are real pointer events sent to the window (xdotool), each made
// once the trace shows the screen it is meant for.
#include "ModeWindowFixture.h"

namespace {

using StoryWindowTest = ModeWindowFixture;

TEST_F(StoryWindowTest, AStoryLevelPlayedWithTheMouseIsStoredAndTheMapReopensAtHome) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    if (XvfbDisplay::FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    Start(x);
    ASSERT_TRUE(WaitForPanel("MainMenuCanvas", 60));
    ASSERT_TRUE(ClickUntil(960, 600, Panel("SelectModePanel")));    // Play
    ASSERT_TRUE(ClickUntil(1380, 210, Panel("ChooseFighterPanel")));  // Go: no story fighter yet
    ASSERT_TRUE(ClickUntil(1380, 210, Panel("StoryUpdate")));       // Go with the random fighter
    ASSERT_TRUE(ClickUntil(210, 780, Panel("PanelStoryInfor")));    // level 1
    ASSERT_TRUE(ClickUntil(960, 240, Event("story_dialogue")));     // Fight
    ASSERT_TRUE(ClickUntil(1720, 870, Event("story_dialogue_closed")));  // Skip
    ASSERT_TRUE(WaitForEvent("fight_start"));
    // The random pilot fights; a defeat ends on the lose panel, a win on the win panel.
    std::string result;
    ASSERT_TRUE(WaitFor([&](const nlohmann::json& j) {
        const std::string ev = j.value("ev", "");
        if (ev == "story_win" || ev == "story_lose") result = ev;
        return !result.empty();
    }, 400));
    if (result == "story_win") {
        // The decline control shows once its bar has run out.
        ASSERT_TRUE(ClickUntil(960, 240, Event("story_reward")));
    }
    // Home (on the result row, or on the lose panel).
    const int homeX = result == "story_win" ? 560 : 710;
    ASSERT_TRUE(ClickUntil(homeX, 210, [this](double s) {
        return WaitFor([](const nlohmann::json& j) { return j.value("ev", "") == "scene_loaded" && j["name"] == "HomeScene"; }, s);
    }));
    if (result == "story_win") {
        ASSERT_TRUE(WaitForPanel("StoryUpdate"));
    }

    std::ifstream prefs(dir_ / "data" / "prefs.json");
    const auto entries = nlohmann::json::parse(prefs)["entries"];
    const auto story = nlohmann::json::parse(entries["StoryData"]["string"].get<std::string>());
    EXPECT_NE(story["characterSelect"], 0);
    EXPECT_EQ(story["isFirstWins"][0], result == "story_win");
    EXPECT_EQ(story["maxIndexOpen"], result == "story_win" ? 1 : 0);
    if (result == "story_win") {
        const auto wallet = nlohmann::json::parse(entries["UserEmpty"]["string"].get<std::string>());
        EXPECT_EQ(wallet["golds"], 1100.0);
    }
}

}  // namespace

#endif  // OMBRELUX_HAS_WINDOW
