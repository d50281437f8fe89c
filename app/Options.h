#pragma once
// Command-line options of the program.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string inputFile;
    std::string dataDir;
    std::string traceFile;
    // The run's fixed calendar time (--now), for runs that must repeat.
    std::optional<std::chrono::system_clock::time_point> now;
    float frameSeconds = 1.0f / 60.0f;
    // Window only: pictures saved after the given frame, and frames run
    // without waiting for real time.
    std::vector<std::pair<int64_t, std::string>> screenshots;
    bool unpaced = false;
    // A fight straight from the command line, as a mode screen would set it
    // up: --fight MODE --player ID --opponent ID [--difficulty N] [--pilot random].
    std::string fight;  // story, versus, tournament, training or tutorial; empty: the normal start
    std::optional<int> fightPlayer;
    std::optional<int> fightOpponent;
    std::optional<int> difficulty;
    std::string pilot;  // "random": the player's side plays itself
};

// Parses argv; on failure returns false and sets `error`.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* UsageText();
