// A first start played headless from an empty data folder by a scripted
// player who follows the tutorial's prompts: every lesson in the script's
// order, the real fight, its claim and the home screen, with "Tutorial" and
// the coins stored; a second start goes straight home.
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

// Canvas pixels, origin bottom left (1920 x 1080): the dialogue panel is
// tapped to go on once a line is typed; the steps use the fight's buttons.
std::string FollowThePrompts() {
    std::string s = R"(
120  click 960 770   # welcome line
135  tap Shoot       # the shot
290  click 960 770
300  axis 1 0        # walk into the zone at the opponent
410  axis 0 0
480  click 960 770
)";
    for (int f = 490; f <= 570; f += 20) s += std::to_string(f) + " tap Att\n";
    s += R"(
700  click 960 770
705  press Defense   # guard until the opponent's attack lands
760  release Defense
830  click 960 770
840  tap Dash
930  click 960 770
1010 click 960 770
1020 press PowerUp   # charge past 350
1075 release PowerUp
1140 click 960 770
1150 tap Ultimate
1360 click 960 770
1370 tap AnotherSkill
1580 click 960 770
1590 press PowerUp   # charge to full: the transformation step follows at once
1680 release PowerUp
1690 tap TranformMode
1930 click 960 770
2000 click 960 770   # the last line: the real fight
2150 axis 1 0
)";
    for (int f = 2160; f <= 2400; f += 12) s += std::to_string(f) + " tap Att\n";
    s += "2400 axis 0 0\n2600 click 960 280   # claim\n";
    return s;
}

struct Played {
    std::vector<nlohmann::json> trace;
    nlohmann::json entries;
    std::string analytics;
    std::vector<std::string> Of(const std::string& ev, const std::string& field) const {
        std::vector<std::string> out;
        for (const auto& j : trace)
            if (j.value("ev", "") == ev) out.push_back(j.contains(field) ? j[field].dump() : "");
        return out;
    }
};

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

Played Play(const fs::path& dir, const std::string& input, int frames) {
    std::ofstream(dir / "input.txt") << input;
    fs::remove(dir / "trace.jsonl");
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(frames) +
                                " --data-dir " + (dir / "data").string() + " --input " + (dir / "input.txt").string() +
                                " --trace " + (dir / "trace.jsonl").string() + " 2> " + (dir / "err.txt").string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    Played run;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    std::ifstream prefs(dir / "data" / "prefs.json");
    run.entries = nlohmann::json::parse(prefs)["entries"];
    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    run.analytics.assign(std::istreambuf_iterator<char>(analytics), {});
    return run;
}

TEST(TutorialProgram, AFirstStartFollowingThePromptsReachesTheClaimAndTheSecondStartGoesHome) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_tutorial_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const Played first = Play(dir, FollowThePrompts(), 2700);
    EXPECT_EQ(first.Of("tutorial_finish", "check"),
              (std::vector<std::string>{"\"ConditionKiBlast\"", "\"ConditionMove\"", "\"ConditionAttack\"",
                                        "\"ConditionBlock\"", "\"ConditionDash\"", "\"ConditionPowerUp1\"",
                                        "\"ConditionUltimate\"", "\"ConditionAnotherSkill\"", "\"ConditionPowerMax\"",
                                        "\"ConditionTransition\""}));
    EXPECT_EQ(first.Of("tutorial_line", "slot").size(), 12u);
    EXPECT_TRUE(first.Of("tutorial_skip", "slot").empty());
    EXPECT_EQ(first.Of("tutorial_fight", "").size(), 1u);
    EXPECT_EQ(first.Of("tutorial_result", "win"), std::vector<std::string>{"true"});
    EXPECT_EQ(first.Of("tutorial_claim", "coins"), std::vector<std::string>{"300"});
    EXPECT_EQ(first.Of("scene_loaded", "name"),
              (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\"", "\"GamePlay\"", "\"HomeScene\""}));
    for (const char* event : {"TUTORIAL_START", "TUTORIAL_STEP_SKILL1_FINISH", "TUTORIAL_STEP_MOVE_FINISH",
                              "TUTORIAL_STEP_ATTACK_FINISH", "TUTORIAL_STEP_HOLD_FINISH", "TUTORIAL_STEP_DASH_FINISH",
                              "TUTORIAL_STEP_CHARGE_MANA_FINISH", "TUTORIAL_STEP_SKILL2_FINISH",
                              "TUTORIAL_STEP_SKILL3_FINISH", "TUTORIAL_STEP_TRANSFORM_MANA_FINISH",
                              "TUTORIAL_STEP_TRANSFORM", "TUTORIAL_REALFIGHT_WIN"})
        EXPECT_NE(first.analytics.find(std::string("\"") + event + "\""), std::string::npos) << event;

    EXPECT_EQ(first.entries["Tutorial"]["int"], 1);
    const auto wallet = nlohmann::json::parse(first.entries["UserEmpty"]["string"].get<std::string>());
    EXPECT_EQ(wallet["golds"], 1000.0 + 300.0);  // the first start's coins and the tutorial's win
    EXPECT_EQ(wallet["characterSelect"], 0) << "the win clears the tutorial's fighter";

    // The second start: straight home, no tutorial.
    const Played second = Play(dir, "", 300);
    EXPECT_EQ(second.Of("scene_loaded", "name"), (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\""}));
    EXPECT_TRUE(second.Of("tutorial_line", "slot").empty());
    EXPECT_EQ(Count(second.analytics, "TUTORIAL_START"), Count(first.analytics, "TUTORIAL_START"));
    const auto kept = nlohmann::json::parse(second.entries["UserEmpty"]["string"].get<std::string>());
    EXPECT_EQ(kept["golds"], 1300.0);
    fs::remove_all(dir);
}

}  // namespace
