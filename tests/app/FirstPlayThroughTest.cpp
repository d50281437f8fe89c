// A whole first play-through from an empty data folder, headless, by
// scripted input and clicks: the tutorial and its claim, the daily reward
// that opens at home after the first fight, a story level won, a free spin;
// the next day a second start goes straight home and pays the next daily
// day. Every stored record is checked at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

using namespace freshrun;

namespace {

namespace fs = std::filesystem;

// After the tutorial (home at frame 2607), in canvas pixels.
std::string FirstSession() {
    std::string s = TutorialPrompts();
    s += R"(
2650 click 960 210   # the daily panel: claim day 1
2700 click 100 1010  # back home
2760 click 960 600   # Play: the mode selection (story)
2790 click 1380 210  # Go: the fighter chooser (the tutorial's fighter is not kept)
2810 click 1380 210  # Go with the random fighter: the story map
2830 click 210 780   # level 1
2850 click 960 240   # Fight
2900 click 1720 870  # skip the opening dialogue
3050 axis 1 0        # the fight: walk in and strike
)";
    for (int f = 3060; f < 3600; f += 10) s += std::to_string(f) + " tap Att\n";
    s += R"(
3600 axis 0 0
3731 click 960 240   # the win (at frame 3611): decline the tripled reward once its bar ran out
3771 click 560 210   # Home: the story map reopens
3851 click 100 1010
3881 click 100 1010  # back at the root
3921 click 1020 230  # the lucky spin
3961 click 1260 760  # its free turn
)";
    for (int f = 4151; f < 4750; f += 30) s += std::to_string(f) + " click 960 420\n";  // claim the result
    s += "4760 click 100 1010\n";
    return s;
}

TEST(FirstPlayThrough, TutorialDailyStoryAndSpinThenTheNextDayStartsAtHome) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_first_play_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const ProgramRun first = ProgramRun::Play(dir, FirstSession(), 4800, "--now 2026-12-20T10:00");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.Of("scene_loaded", "name"),
              (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\"", "\"GamePlay\"", "\"HomeScene\"",
                                        "\"GamePlay\"", "\"HomeScene\""}));
    EXPECT_EQ(first.Of("tutorial_claim", "coins"), std::vector<std::string>{"300"});
    EXPECT_EQ(first.Of("daily_claimed", "day"), std::vector<std::string>{"1"});
    EXPECT_EQ(first.Of("story_win", "level"), std::vector<std::string>{"0"});
    EXPECT_EQ(first.Of("story_reward", "golds"), std::vector<std::string>{"100"});
    const std::vector<std::string> opened = first.Of("panel_open", "panel");
    EXPECT_NE(std::find(opened.begin(), opened.end(), "\"LuckySpinPanel\""), opened.end());
    // The spin's free turn paid what the wheel showed (the wallet's last change);
    // before it: the first start's 1000 coins and 20 gems, the tutorial's 300,
    // day 1's 500 and level 1's 100 coins.
    ASSERT_FALSE(first.Of("wallet", "coins").empty());
    const float coins = std::stof(first.Of("wallet", "coins").back());
    const float gems = std::stof(first.Of("wallet", "gems").back());
    EXPECT_GE(coins, 1900);
    EXPECT_GE(gems, 20);
    EXPECT_GT(coins - 1900 + gems - 20, 0) << "the spin paid";

    // The next day: straight home, where the daily panel offers day 2 (10 gems).
    const ProgramRun second = ProgramRun::Play(
        dir, "60 click 960 210\n150 click 960 275   # no thanks: the single reward\n180 click 100 1010\n", 300,
        "--now 2026-12-21T10:30");
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.Of("scene_loaded", "name"), (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\""}));
    EXPECT_TRUE(second.Of("tutorial_line", "slot").empty());
    EXPECT_EQ(second.Of("daily_claimed", "day"), std::vector<std::string>{"2"});

    // Every record the play-through stored.
    EXPECT_EQ(second.entries["Tutorial"]["int"], 1);
    EXPECT_EQ(second.entries["FirstOpenGame"]["int"], 1);
    EXPECT_TRUE(second.entries.contains("FIRST_TIME_PLAY"));
    const auto wallet = second.Record("UserEmpty");
    EXPECT_FLOAT_EQ(wallet["golds"].get<float>(), coins);
    EXPECT_FLOAT_EQ(wallet["gems"].get<float>(), gems + 10);
    EXPECT_EQ(wallet["characterSelect"], 0);
    EXPECT_EQ(wallet["dateTimeFreeSpin"], "12/20/2026 10:00:00") << "the free turn is stamped";

    const auto story = second.Record("StoryData");
    EXPECT_EQ(story["maxIndexOpen"], 1);
    EXPECT_GE(story["listStars"][0], 1);
    EXPECT_EQ(story["isFirstWins"][0], true);
    EXPECT_EQ(story["isFirstWins"][1], false);
    EXPECT_NE(story["characterSelect"], 0) << "the story fighter drawn for the fight is kept";
    EXPECT_EQ(second.Record("MissionStoryData")[0]["saveMissionStars"][0], 1);

    const auto daily = second.Record("DailyReward");
    EXPECT_EQ(daily["dayCurrent"], 2);
    EXPECT_EQ(daily["listDay"][0]["rewardState"], 2);
    EXPECT_EQ(daily["listDay"][1]["rewardState"], 2);
    EXPECT_EQ(daily["listDay"][2]["rewardState"], 0) << "day 3 is next";
    EXPECT_EQ(daily["dayLast"], "12/21/2026 10:30:00");

    const auto tournament = second.Record("TouramentData");
    EXPECT_EQ(tournament["wave"], 0);
    EXPECT_EQ(tournament["isFirtClickGoTourament"], false);
    const auto collection = second.Record("Collection");
    ASSERT_FALSE(collection.empty());
    EXPECT_EQ(collection[0]["name"], 0) << "the random entry leads the collection";
    EXPECT_EQ(second.Count("\"TUTORIAL_START\""), 1);
    fs::remove_all(dir);
}

}  // namespace
