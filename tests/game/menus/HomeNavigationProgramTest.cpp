// The program run headless through the home screen by scripted clicks and
// back presses (docs/input-format.md): every screen it opens is left again.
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

// A later start: the tutorial is done, so the home screen stays up.
constexpr const char* kLaterStart =
    R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";

// Starts the built program as a child process in a scratch folder and returns its trace, one JSON
// value per non-empty line. `err` is overwritten with the child's stderr, and a status other than
// 0 appends "exit status N", the text each test searches for before it looks at the trace.
// `frames` has to reach past the last input of the script.
std::vector<nlohmann::json> RunWithInput(const std::string& script, std::string& err,
                                         const std::string& prefs = kLaterStart, int frames = 220) {
    // The process id keeps test processes that run side by side out of each other's folders. Runs
    // within one process share the name, so the folder is emptied before and after each run.
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_home_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The unnamed stream is destroyed at the end of its statement, so the file is flushed and
    // closed before the child opens it.
    std::ofstream(dir / "data" / "prefs.json") << prefs;
    std::ofstream(dir / "input.txt") << script;
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(frames) + " --data-dir " +
                                (dir / "data").string() + " --input " + (dir / "input.txt").string() + " --trace " +
                                (dir / "trace.jsonl").string() + " 2> " + (dir / "err.txt").string();
    // On Linux this is the raw wait status, not the exit code: a child that exits with 1 is
    // reported as 256.
    const int status = std::system(command.c_str());
    std::vector<nlohmann::json> trace;
    std::ifstream in(dir / "trace.jsonl");
    // If the program wrote no trace, the stream fails to open and the result is simply empty; a
    // malformed line makes the parse throw.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) trace.push_back(nlohmann::json::parse(line));
    std::ifstream e(dir / "err.txt");
    err.assign(std::istreambuf_iterator<char>(e), {});
    if (status != 0) err += "\nexit status " + std::to_string(status);
    fs::remove_all(dir);
    return trace;
}

// Keeps the trace's order, which is what the tests compare. An event without a "panel" still adds
// an empty string, so it shows up as a mismatch instead of vanishing.
std::vector<std::string> Panels(const std::vector<nlohmann::json>& trace, const std::string& ev) {
    std::vector<std::string> out;
    for (const auto& line : trace)
        if (line.value("ev", "") == ev) out.push_back(line.value("panel", ""));
    return out;
}

TEST(HomeNavigationProgram, ScriptedClicksAndBackPressesOpenAndLeaveEveryScreen) {
    // Canvas pixels, origin bottom left (1920 x 1080).
    const std::string script = R"(
60  click 1020 390   # Achievements
75  click 740 880    # the quests tab
90  click 100 1010   # the top bar's back button
100 click 660 230    # Shop
115 back
125 click 1800 80    # Settings, a popup
140 click 1410 870   # its close button
150 back             # at the root: the quit popup
165 back             # and away again
175 click 960 600    # Play: the mode selection
190 click 100 1010
200 back             # the quit popup again
210 click 780 380    # Quit: the program ends here
)";
    std::string err;
    const auto trace = RunWithInput(script, err);
    ASSERT_TRUE(err.find("exit status") == std::string::npos) << err;
    EXPECT_EQ(Panels(trace, "panel_open"),
              (std::vector<std::string>{"MainMenuCanvas", "AchievementQuestPanel", "ShopPanel", "SettingPanel",
                                        "PanelQuitGame", "SelectModePanel", "PanelQuitGame"}));
    // Two of the seven opened panels are absent here: the root, which is never left, and the
    // second quit popup, whose Quit button ends the program instead of going back.
    EXPECT_EQ(Panels(trace, "panel_back"),
              (std::vector<std::string>{"AchievementQuestPanel", "ShopPanel", "SettingPanel", "PanelQuitGame",
                                        "SelectModePanel"}));
    // The last line that carries a depth decides the value; -1 remains if none does, so a missing
    // report cannot pass for a real depth.
    int depth = -1;
    long long frames = -1;
    for (const auto& line : trace) {
        if (line.contains("depth")) depth = line["depth"].get<int>();
        if (line.value("ev", "") == "run_end") frames = line["frames"].get<long long>();
    }
    // Seven panels opened less five left gives 2: the home screen with the quit popup on it.
    EXPECT_EQ(depth, 2);
    // The quit click ends the run well before its 220 frames.
    EXPECT_GE(frames, 210);
    EXPECT_LT(frames, 215);
}

TEST(HomeNavigationProgram, TheCollectionShopGiftsAndSpinAreReachedAndLeftByClicksAndTyping) {
    const std::string script = R"(
60  click 1380 390   # Collection
70  click 497 776    # a fighter of its grid's first row
80  click 100 1010   # back
95  click 660 230    # Shop
105 click 1500 870   # its free tab
115 back
130 click 1380 230   # Gift, a popup
145 click 1370 820   # its close button
160 click 1800 80    # Settings
175 click 960 135    # Gift code
190 click 960 600    # the code field
192 type nope
193 key backspace
194 type E
195 key enter
200 click 960 430    # Redeem
215 click 100 1010   # back home
230 click 1020 230   # Lucky spin
245 back
)";
    std::string err;
    // The last input comes at frame 245, past the default run of 220 frames.
    const auto trace = RunWithInput(script, err, kLaterStart, 270);
    ASSERT_TRUE(err.find("exit status") == std::string::npos) << err;
    EXPECT_EQ(Panels(trace, "panel_open"),
              (std::vector<std::string>{"MainMenuCanvas", "CollectionPanel", "ShopPanel", "PanelGift", "SettingPanel",
                                        "GiftCodePanel", "LuckySpinPanel"}));
    // SettingPanel is missing because opening the gift code panel drops that popup without a back
    // event. Seven opened, five left and one dropped give the final depth of 1.
    EXPECT_EQ(Panels(trace, "panel_back"),
              (std::vector<std::string>{"CollectionPanel", "ShopPanel", "PanelGift", "GiftCodePanel", "LuckySpinPanel"}));
    // Exactly one refusal is expected, so the Enter key and the Redeem click together must submit
    // the code once.
    int refused = 0, depth = -1;
    for (const auto& line : trace) {
        if (line.value("ev", "") == "gift_code_refused") ++refused;
        if (line.contains("depth")) depth = line["depth"].get<int>();
    }
    EXPECT_EQ(refused, 1);  // the typed "nopE" is no code
    EXPECT_EQ(depth, 1);    // home again
}

TEST(HomeNavigationProgram, ADueDailyRewardOpensAtStartAndIsClaimedAndLeftByClicks) {
    // A player who has fought, with day 1 claimed long ago: day 2 is due.
    std::string record = R"({"listDay":[)";
    // Day 1 gets state 2 (claimed), day 2 state 0 (due) and the later days state 1. Wrapping one
    // literal in std::string is what lets the + join the pieces, as two plain literals cannot be
    // added.
    for (int day = 1; day <= 7; ++day) {
        record += (day > 1 ? "," : "") + std::string(R"({"idDay":)") + std::to_string(day) +
                  R"(,"reward":{"typeReward":)" + (day == 7 ? "3" : "1") + R"(,"valueReward":)" +
                  (day == 7 ? "36" : "100") + R"(},"rewardState":)" + (day == 1 ? "2" : day == 2 ? "0" : "1") + "}";
    }
    record += R"(],"dayCurrent":1,"dayLast":"01/02/2020 10:00:00"})";
    // The record goes in as a string value, so dump() escapes its quotes and the stored entry is
    // JSON text inside JSON. FIRST_TIME_PLAY is the entry that kLaterStart does not have.
    const nlohmann::json prefs = {
        {"format", "ombrelux-prefs"},
        {"version", 1},
        {"entries",
         {{"FirstOpenGame", {{"int", 1}}},
          {"Tutorial", {{"int", 1}}},
          {"FIRST_TIME_PLAY", {{"int", 1}}},
          {"DailyReward", {{"string", record}}}}}};
    // The claim at frame 60 plus 76 frames makes 136, so the click at 150 finds the button already
    // there.
    const std::string script = R"(
60  click 960 210    # Claim: the reward popup
150 click 960 275    # its no-thanks button, shown after 76 frames
170 click 100 1010   # the top bar's back button
)";
    std::string err;
    const auto trace = RunWithInput(script, err, prefs.dump());
    ASSERT_TRUE(err.find("exit status") == std::string::npos) << err;
    const auto opened = Panels(trace, "panel_open");
    // Guards the indexing below; opened[0] is the home screen itself.
    ASSERT_GE(opened.size(), 3u);
    EXPECT_EQ(opened[1], "DailyRewardPanel");
    EXPECT_EQ(opened[2], "PopupReward");
    bool claimed = false;
    for (const auto& line : trace)
        if (line.value("ev", "") == "daily_claimed") claimed = line.value("day", 0) == 2;
    EXPECT_TRUE(claimed);
    EXPECT_EQ(Panels(trace, "panel_back"), (std::vector<std::string>{"PopupReward", "DailyRewardPanel"}));
}

}  // namespace
