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

std::vector<nlohmann::json> RunWithInput(const std::string& script, std::string& err) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_home_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // A later start: the tutorial is done, so the home screen stays up.
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    std::ofstream(dir / "input.txt") << script;
    const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames 220 --data-dir " +
                                (dir / "data").string() + " --input " + (dir / "input.txt").string() + " --trace " +
                                (dir / "trace.jsonl").string() + " 2> " + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    std::vector<nlohmann::json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) trace.push_back(nlohmann::json::parse(line));
    std::ifstream e(dir / "err.txt");
    err.assign(std::istreambuf_iterator<char>(e), {});
    if (status != 0) err += "\nexit status " + std::to_string(status);
    fs::remove_all(dir);
    return trace;
}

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
140 click 1360 750   # its close button
150 back             # at the root: the quit popup
165 back             # and away again
175 click 960 600    # Play: the mode selection
190 click 100 1010
)";
    std::string err;
    const auto trace = RunWithInput(script, err);
    ASSERT_TRUE(err.find("exit status") == std::string::npos) << err;
    EXPECT_EQ(Panels(trace, "panel_open"),
              (std::vector<std::string>{"MainMenuCanvas", "AchievementQuestPanel", "ShopPanel", "SettingPanel",
                                        "PanelQuitGame", "SelectModePanel"}));
    EXPECT_EQ(Panels(trace, "panel_back"),
              (std::vector<std::string>{"AchievementQuestPanel", "ShopPanel", "SettingPanel", "PanelQuitGame",
                                        "SelectModePanel"}));
    int depth = -1;
    for (const auto& line : trace)
        if (line.contains("depth")) depth = line["depth"].get<int>();
    EXPECT_EQ(depth, 1);
}

}  // namespace
