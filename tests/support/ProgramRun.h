#pragma once
// The program run headless on a data folder with a scripted input
// (docs/input-format.md), and what it left: its trace, its stored records
// and its analytics; and the scripted first start of a player who follows
// the tutorial's prompts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A namespace of its own: the mode tests have another ProgramRun.
namespace freshrun {

struct ProgramRun {
    int status = -1;
    std::vector<nlohmann::json> trace;
    nlohmann::json entries;
    std::string analytics;

    // The field of every trace line of `ev`, as JSON text ("" when absent).
    std::vector<std::string> Of(const std::string& ev, const std::string& field) const {
        std::vector<std::string> out;
        for (const auto& j : trace)
            if (j.value("ev", "") == ev) out.push_back(j.contains(field) ? j[field].dump() : "");
        return out;
    }
    // A stored record written as JSON text under `key`.
    nlohmann::json Record(const std::string& key) const {
        return nlohmann::json::parse(entries.at(key).at("string").get<std::string>());
    }
    int Count(const std::string& word) const {
        int n = 0;
        for (size_t at = analytics.find(word); at != std::string::npos; at = analytics.find(word, at + 1)) ++n;
        return n;
    }

    // Runs OMBRELUX_BINARY for `frames` frames on `dir`/data with `input`; `extra` adds options.
    static ProgramRun Play(const std::filesystem::path& dir, const std::string& input, int frames,
                           const std::string& extra = "") {
        std::ofstream(dir / "input.txt") << input;
        std::filesystem::remove(dir / "trace.jsonl");
        const std::string command = std::string(OMBRELUX_BINARY) + " --headless --frames " + std::to_string(frames) +
                                    " " + extra + " --data-dir " + (dir / "data").string() + " --input " +
                                    (dir / "input.txt").string() + " --trace " + (dir / "trace.jsonl").string() +
                                    " 2> " + (dir / "err.txt").string();
        ProgramRun run;
        run.status = std::system(command.c_str());
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
        std::ifstream prefs(dir / "data" / "prefs.json");
        if (prefs) run.entries = nlohmann::json::parse(prefs)["entries"];
        std::ifstream analytics(dir / "data" / "analytics.jsonl");
        run.analytics.assign(std::istreambuf_iterator<char>(analytics), {});
        return run;
    }
};

// A first start from an empty data folder, in canvas pixels (1920 x 1080,
// origin bottom left): the dialogue panel is tapped once each line is typed,
// each step uses the fight button it teaches, the real fight is won by
// strikes, and the win's claim is pressed at frame 2600 (home by 2610).
inline std::string TutorialPrompts() {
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

}  // namespace freshrun
