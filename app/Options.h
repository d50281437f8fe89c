#pragma once
// Command-line options of the program.
#include <cstdint>
#include <optional>
#include <string>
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
    float frameSeconds = 1.0f / 60.0f;
};

// Parses argv; on failure returns false and sets `error`.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* UsageText();
