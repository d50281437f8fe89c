// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
// A whole tournament and a versus match played in the window with mouse
// clicks only, each click made once the trace shows the screen it is for.
#include "ModeWindowFixture.h"

namespace {

using ModesWindowTest = ModeWindowFixture;

bool Skip(XvfbDisplay& x, std::string& why) {
    if (!x.ok()) why = "no X server: " + x.reason();
    else if (XvfbDisplay::FindProgram("xdotool").empty()) why = "xdotool is not installed";
    return !why.empty();
}

TEST_F(ModesWindowTest, ATournamentPlayedWithTheMouseEndsOnTheBracket) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (std::string why; Skip(x, why)) GTEST_SKIP() << why;
    Start(x);
    ASSERT_TRUE(WaitForPanel("MainMenuCanvas", 60));
    ASSERT_TRUE(ClickUntil(960, 600, Panel("SelectModePanel")));     // Play
    Click(300, 470);                                                  // the tournament
    ASSERT_TRUE(ClickUntil(1380, 210, Panel("ChooseFighterPanel")));  // Go
    ASSERT_TRUE(ClickUntil(1380, 210, Panel("TouramentUIPanel")));    // Go with the random fighter: the draw
    bool ended = false, won = false;
    for (int round = 0; round < 4 && !ended; ++round) {
        ASSERT_TRUE(ClickUntil(960, 120, Event("tournament_match"))) << round;  // the bracket's play button
        // The fight (the random pilot), then home to the bracket, which shows the next round or the end.
        ASSERT_TRUE(WaitForEvent("tournament_bracket", 400)) << round;
        ended = WaitFor([&](const nlohmann::json& j) {
            if (j.value("ev", "") != "tournament_end") return false;
            won = j["won"];
            return true;
        }, 1.0);
    }
    ASSERT_TRUE(ended);
    if (won) {
        ASSERT_TRUE(ClickUntil(960, 270, Event("tournament_reward")));  // the champion's no-thanks, once its bar ran out
    }
    const auto record = Stored("TouramentData");
    EXPECT_EQ(record["wave"], 4);
    EXPECT_EQ(record["isStateTourament"], won ? 2 : 1);
    EXPECT_EQ(record["isRecieveReward"][4], won);
    EXPECT_EQ(Stored("Achievement2")["progress"], 1.0);
}

TEST_F(ModesWindowTest, AVersusMatchPlayedWithTheMouseReturnsHome) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (std::string why; Skip(x, why)) GTEST_SKIP() << why;
    Start(x);
    ASSERT_TRUE(WaitForPanel("MainMenuCanvas", 60));
    ASSERT_TRUE(ClickUntil(960, 600, Panel("SelectModePanel")));  // Play
    Click(300, 620);                                               // versus
    ASSERT_TRUE(ClickUntil(1380, 210, Panel("VersusPanel")));      // Go
    ASSERT_TRUE(ClickUntil(700, 80, Event("versus_side")));        // Pick: the opponent's side
    ASSERT_TRUE(ClickUntil(1220, 80, Panel("PowerBoostPopup")));   // Fight
    ASSERT_TRUE(ClickUntil(960, 340, Event("fight_start")));       // the boost popup's Fight
    std::string result;
    ASSERT_TRUE(WaitFor([&](const nlohmann::json& j) {
        const std::string ev = j.value("ev", "");
        if (ev == "versus_win" || ev == "versus_lose") result = ev;
        return !result.empty();
    }, 400));
    if (result == "versus_win") {
        ASSERT_TRUE(ClickUntil(960, 310, Event("versus_reward")));  // no-thanks claims the single reward
        ASSERT_TRUE(WaitForHome());
        ASSERT_TRUE(WaitForPanel("VersusPanel"));
        EXPECT_EQ(Stored("UserEmpty")["golds"], 1150.0);
    } else {
        ASSERT_TRUE(ClickUntil(1210, 340, [this](double s) { return WaitForHome(s); }));  // Quit
        EXPECT_EQ(Stored("UserEmpty")["golds"], 1000.0);
    }
}

}  // namespace

#endif  // OMBRELUX_HAS_WINDOW
