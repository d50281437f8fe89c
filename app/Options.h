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
    bool version = false;
    bool listFighters = false;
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

// Parses argv ("--name value" or "--name=value"); on failure returns false
// and sets `error` to one line. Checks what can be checked before the run:
// numbers in range, a screenshot's frame within the run and its folder present.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
// The run's frame limit from --frames or --seconds (none: the default length).
std::optional<int64_t> FrameLimit(const Options& opt);
const char* UsageText();
