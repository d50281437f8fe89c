// A whole story level played headless from the home screen by scripted
// clicks: the mode selection, the fighter chooser, the map, a level, its dialogue skipped, the
// fight played by the random pilot, the result screen and back home, with
// the records stored.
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
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_story_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    std::ofstream(dir / "input.txt") << StoryScript();
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames 3200 --pilot random --data-dir " +
                                (dir / "data").string() + " --input " + (dir / "input.txt").string() + " --trace " +
                                (dir / "trace.jsonl").string() + " 2> " + (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> events;
    std::ifstream in(dir / "trace.jsonl");
    int homes = 0;
    bool mapAfterFight = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto j = nlohmann::json::parse(line);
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

    std::ifstream prefs(dir / "data" / "prefs.json");
    const auto entries = nlohmann::json::parse(prefs)["entries"];
    const auto story = nlohmann::json::parse(entries["StoryData"]["string"].get<std::string>());
    EXPECT_EQ(story["maxIndexOpen"], 1);
    EXPECT_GE(story["listStars"][0], 1);
    EXPECT_EQ(story["isFirstWins"][0], true);
    EXPECT_NE(story["characterSelect"], 0) << "the story fighter drawn for the fight is kept";
    const auto wallet = nlohmann::json::parse(entries["UserEmpty"]["string"].get<std::string>());
    EXPECT_EQ(wallet["golds"], 1000.0 + 100.0);  // the first start's coins and level 1's first-win reward
    fs::remove_all(dir);
}

}  // namespace
