// A whole story level played headless from the home screen by scripted
// clicks: the mode selection, the fighter chooser, the map, a level, its dialogue skipped, the
// fight played by the random pilot, the result screen and back home, with
// the records stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

// Canvas pixels, origin bottom left (1920 x 1080): the clicks a player makes.
std::string StoryScript() {
    std::string s = R"(
60  click 960 600    # Play: the mode selection (story is the mode of a first start)
100 click 1380 210   # Go: the fighter chooser (no story fighter yet)
130 click 1380 210   # Go with the random fighter: the story map
160 click 210 780    # level 1
180 click 960 240    # Fight
230 click 1720 870   # Skip the opening dialogue
)";
    // Once the fight is over: the decline control, then Home; tapped until they show.
    for (int frame = 430; frame < 3000; frame += 40)
        s += std::to_string(frame) + " click 960 240\n" + std::to_string(frame + 20) + " click 560 210\n";
    return s;
}

TEST(StoryProgram, ALevelPlayedFromTheHomeScreenIsStoredAndTheMapReopensAtHome) {
    const ProgramRun run("story_program", StoryScript(), 3200);
    ASSERT_EQ(run.status, 0);

    std::vector<std::string> events;
    int homes = 0;
    bool mapAfterFight = false;
    for (const auto& j : run.Trace()) {
        const std::string ev = j.value("ev", "");
        if (ev == "scene_loaded" && j["name"] == "HomeScene") ++homes;
        if (ev == "panel_open" && j["panel"] == "StoryUpdate" && homes == 2) mapAfterFight = true;
        if (ev == "story_dialogue" || ev == "story_dialogue_closed" || ev == "fight_start" || ev == "story_win" ||
            ev == "story_reward")
            events.push_back(ev);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"story_dialogue", "story_dialogue_closed", "fight_start", "story_win",
                                                "story_reward"}));
    EXPECT_EQ(homes, 2);
    EXPECT_TRUE(mapAfterFight) << "back home, the story map opens again";

    const auto story = run.Stored("StoryData");
    EXPECT_EQ(story["maxIndexOpen"], 1);
    EXPECT_GE(story["listStars"][0], 1);
    EXPECT_EQ(story["isFirstWins"][0], true);
    EXPECT_NE(story["characterSelect"], 0) << "the story fighter drawn for the fight is kept";
    EXPECT_EQ(run.Stored("UserEmpty")["golds"], 1000.0 + 100.0);  // the first start's coins and level 1's first-win reward
}

}  // namespace
