// A whole first play-through from an empty data folder, headless, by
// scripted input and clicks: the tutorial and its claim, the daily reward
// that opens at home after the first fight, a story level won, a free spin;
// later that day a versus match and a tournament round, each from home; the
// next day a start goes straight home and pays the next daily day. Every
// stored record is checked at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HomeClicks.h"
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

// The player's scripted fight from `from` to `to`: walk in and strike.
std::string Strikes(int from, int to) {
    std::string s = std::to_string(from - 10) + " axis 1 0\n";
    for (int f = from; f < to; f += 10) s += std::to_string(f) + " tap Att\n";
    return s + std::to_string(to) + " axis 0 0\n";
}

// From home (frame 38): versus with both sides random, the fight won by
// strikes (at frame 1245), the reward taken single once its bar ran out.
std::string VersusSession() {
    std::string s = kVersusFromHome;
    s += Strikes(410, 1100);
    s += "1340 click 960 310   # no thanks: the versus screen reopens\n";
    return s;
}

// From home: the tournament's draw for the random fighter and its first
// round, won by strikes; the bracket shows the next round (frame 1258).
std::string TournamentSession() {
    std::string s = kTournamentFromHome;
    s += "190 click 960 120    # play the first round\n";
    return s + Strikes(410, 1200);
}

TEST(FirstPlayThrough, TutorialDailyStorySpinVersusAndTournamentThenTheNextDayStartsAtHome) {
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

    // Later that day, each from home: a versus match, then a tournament round.
    const ProgramRun versus = ProgramRun::Play(dir, VersusSession(), 1420, "--now 2026-12-20T11:00");
    ASSERT_EQ(versus.status, 0);
    EXPECT_EQ(versus.Of("fight_start", "mode"), std::vector<std::string>{"\"versus\""});
    EXPECT_EQ(versus.Of("versus_win", "golds"), std::vector<std::string>{"150"});
    EXPECT_EQ(versus.Of("versus_reward", "golds"), std::vector<std::string>{"150"});
    EXPECT_EQ(versus.Of("scene_loaded", "name").back(), "\"HomeScene\"");

    const ProgramRun tournament = ProgramRun::Play(dir, TournamentSession(), 1300, "--now 2026-12-20T12:00");
    ASSERT_EQ(tournament.status, 0);
    EXPECT_EQ(tournament.Of("tournament_match", "wave"), std::vector<std::string>{"0"});
    EXPECT_EQ(tournament.Of("tournament_bracket", "wave"), (std::vector<std::string>{"0", "1"}))
        << "the round won, the bracket shows the next";
    EXPECT_TRUE(tournament.Of("tournament_lose", "wave").empty());
    // The day's quests: versus on Easy, versus wins (both runs), a spin, a tournament fight.
    for (const char* quest : {"Quest0", "Quest3", "Quest4", "Quest5", "Quest6"})
        EXPECT_EQ(tournament.Record(quest)["progress"], 1.0) << quest;
    EXPECT_EQ(tournament.Record("Quest1")["progress"], 0.0) << "no Medium fight";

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
    EXPECT_FLOAT_EQ(wallet["golds"].get<float>(), coins + 150) << "the versus win's coins";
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

    const auto draw = second.Record("TouramentData");
    EXPECT_EQ(draw["wave"], 1);
    ASSERT_EQ(draw["listCharacterWave1_16"].size(), 16u);
    EXPECT_NE(draw["characterSelect"], 0) << "the fighter drawn for the player is kept";
    EXPECT_EQ(draw["listCharacterWave1_16"][0], draw["characterSelect"]);
    EXPECT_EQ(draw["listWinCharacterWave2_8"][0], draw["characterSelect"]) << "the player's round is recorded won";
    EXPECT_EQ(draw["listWinCharacterWave2_8"].size(), 8u);
    EXPECT_EQ(draw["listLoseCharacterWave2_8"].size(), 8u);
    EXPECT_TRUE(draw["listWinCharacterWave3_4"].empty());
    EXPECT_EQ(draw["isWaveWin"], (nlohmann::json{true, true, false, false, false}));
    EXPECT_EQ(draw["isFirtClickGoTourament"], true) << "Play leads back to the bracket";
    EXPECT_EQ(second.Record("Achievement0")["progress"], 2.0) << "two days of play";
    EXPECT_EQ(second.Record("Achievement1")["progress"], 1.0) << "one versus fight";
    EXPECT_EQ(second.Record("Quest4")["progress"], 0.0) << "the day's quests start again";
    EXPECT_EQ(second.entries["LastDateQuest"]["string"], "12/21/2026 10:30:00");
    EXPECT_EQ(second.Record("Achievement5")["progress"], 1.0) << "one spin";
    const auto collection = second.Record("Collection");
    ASSERT_FALSE(collection.empty());
    EXPECT_EQ(collection[0]["name"], 0) << "the random entry leads the collection";
    EXPECT_EQ(second.Count("\"TUTORIAL_START\""), 1);
    fs::remove_all(dir);
}

}  // namespace
