// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
// A whole story level played in the window with mouse clicks only: the
// clicks are real pointer events sent to the window (xdotool), each made
// once the trace shows the screen it is meant for.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "XvfbDisplay.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class StoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ombrelux-story-window-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "data" / "prefs.json")
            << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(dir_);
    }

    void Start(const XvfbDisplay& x) {
        const std::string cmd = "exec env DISPLAY=" + x.name() + " XDG_CONFIG_HOME=" + (dir_ / "config").string() +
                                " SDL_AUDIODRIVER=dummy " + OMBRELUX_BINARY + " --pilot random --seconds 600 --data-dir " +
                                (dir_ / "data").string() + " --trace " + (dir_ / "trace.jsonl").string() + " >/dev/null 2>" +
                                (dir_ / "err.txt").string();
        pid_ = fork();
        if (pid_ == 0) {
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        display_ = x.name();
    }

    // Waits (up to `seconds`) for a trace line after those already seen that `match` accepts.
    bool WaitFor(const std::function<bool(const nlohmann::json&)>& match, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            std::ifstream in(dir_ / "trace.jsonl");
            in.seekg(offset_);
            std::string line;
            while (std::getline(in, line)) {
                if (in.eof()) break;  // a line still being written
                offset_ = in.tellg();
                auto j = nlohmann::json::parse(line, nullptr, false);
                if (!j.is_discarded() && match(j)) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool WaitForEvent(const std::string& ev, double seconds = 30) {
        return WaitFor([&](const nlohmann::json& j) { return j.value("ev", "") == ev; }, seconds);
    }
    bool WaitForPanel(const std::string& panel, double seconds = 30) {
        return WaitFor([&](const nlohmann::json& j) { return j.value("ev", "") == "panel_open" && j.value("panel", "") == panel; },
                       seconds);
    }
    // A left click at canvas pixels (1920 x 1080, origin bottom left) on the 1280 x 720 window.
    void Click(int cx, int cy) {
        const std::string cmd = "DISPLAY=" + display_ + " xdotool search --sync --name '^Ombrelux$' mousemove --window %1 " +
                                std::to_string(cx * 2 / 3) + " " + std::to_string((1080 - cy) * 2 / 3) +
                                " click 1 >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }

    // Clicks until `seen` (waiting half a second each time) shows the click was taken.
    bool ClickUntil(int cx, int cy, const std::function<bool(double)>& seen, int tries = 40) {
        for (int i = 0; i < tries; ++i) {
            Click(cx, cy);
            if (seen(0.5)) return true;
        }
        return false;
    }
    std::function<bool(double)> Panel(const std::string& panel) {
        return [this, panel](double s) { return WaitForPanel(panel, s); };
    }
    std::function<bool(double)> Event(const std::string& ev) {
        return [this, ev](double s) { return WaitForEvent(ev, s); };
    }

    fs::path dir_;
    std::string display_;
    pid_t pid_ = -1;
    std::streamoff offset_ = 0;
};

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
