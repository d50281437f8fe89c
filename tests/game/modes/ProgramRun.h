#pragma once
// The program run headless from a first start (tutorial done) with the
// random pilot and a script of clicks, in a folder of its own; its trace
// and stored records read back afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ProgramRun {
public:
    ProgramRun(const std::string& name, const std::string& script, int frames)
        : dir_(std::filesystem::temp_directory_path() / ("ombrelux_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
        std::ofstream(dir_ / "data" / "prefs.json")
            << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
        std::ofstream(dir_ / "input.txt") << script;
        const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(frames) +
                                    " --pilot random --data-dir " + (dir_ / "data").string() + " --input " +
                                    (dir_ / "input.txt").string() + " --trace " + (dir_ / "trace.jsonl").string() +
                                    " 2> " + (dir_ / "err.txt").string();
        status = std::system(command.c_str());
    }
    ~ProgramRun() { std::filesystem::remove_all(dir_); }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The trace's events, in order.
    std::vector<nlohmann::json> Trace() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    // A stored record (a JSON text under `key`).
    nlohmann::json Stored(const char* key) const {
        std::ifstream prefs(dir_ / "data" / "prefs.json");
        const auto entries = nlohmann::json::parse(prefs)["entries"];
        return nlohmann::json::parse(entries[key]["string"].get<std::string>());
    }

    int status = -1;

private:
    std::filesystem::path dir_;
};
