/*
 * Runs the game as a child process and follows it from outside: Start launches it, the waits read
 * its trace file, Click sends input and Stored reads the saved data. The shared state is an offset
 * into the trace. Each wait goes on where the last one stopped, so waits must follow the order in
 * which the game writes its events, and a line skipped while looking for another is not seen
 * again.
 */
#pragma once
// The program in a real window under Xvfb, played with mouse clicks only:
// the clicks are real pointer events sent to the window (xdotool), each made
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

class ModeWindowFixture : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("ombrelux-mode-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
        std::ofstream(dir_ / "data" / "prefs.json")
            << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    }
    void TearDown() override {
        // A skipped test leaves pid_ at -1, and kill(-1) would signal every process this user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting for the exit keeps the game from writing into the directory while it is
            // being removed.
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }

    void Start(const XvfbDisplay& x) {
        // The exec makes the game take over the shell's process, so pid_ is the game itself and
        // SIGTERM reaches it.
        const std::string cmd = "exec env DISPLAY=" + x.name() + " XDG_CONFIG_HOME=" + (dir_ / "config").string() +
                                " SDL_AUDIODRIVER=dummy " + OMBRELUX_BINARY + " --pilot random --seconds 600 --data-dir " +
                                (dir_ / "data").string() + " --trace " + (dir_ / "trace.jsonl").string() + " >/dev/null 2>" +
                                (dir_ / "err.txt").string();
        pid_ = fork();
        if (pid_ == 0) {
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit keeps the child from running the test program's
            // own exit handlers.
            _exit(127);
        }
        display_ = x.name();
    }

    // Waits (up to `seconds`) for a trace line after those already seen that `match` accepts.
    bool WaitFor(const std::function<bool(const nlohmann::json&)>& match, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            // Reopened on each pass, since the game may not have created the file yet; the offset
            // is kept in the fixture.
            std::ifstream in(dir_ / "trace.jsonl");
            in.seekg(offset_);
            std::string line;
            while (std::getline(in, line)) {
                // Reaching the end of the file means no newline yet. The offset stays put, so the
                // next pass reads the line whole.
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
    bool WaitForHome(double seconds = 30) {
        return WaitFor([](const nlohmann::json& j) { return j.value("ev", "") == "scene_loaded" && j["name"] == "HomeScene"; },
                       seconds);
    }
    nlohmann::json Stored(const char* key) {
        std::ifstream prefs(dir_ / "data" / "prefs.json");
        const auto entries = nlohmann::json::parse(prefs)["entries"];
        return nlohmann::json::parse(entries[key]["string"].get<std::string>());
    }
    // A left click at canvas pixels (1920 x 1080, origin bottom left) on the 1280 x 720 window.
    void Click(int cx, int cy) {
        // Canvas to window is a factor of 2/3 with y flipped: (960, 600) becomes (640, 320).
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
        // The name is captured by value because the returned function outlives the argument.
        return [this, panel](double s) { return WaitForPanel(panel, s); };
    }
    std::function<bool(double)> Event(const std::string& ev) {
        return [this, ev](double s) { return WaitForEvent(ev, s); };
    }

    std::filesystem::path dir_;
    std::string display_;
    pid_t pid_ = -1;
    std::streamoff offset_ = 0;
};

