// The includes of the engine and the game run one way: the engine knows no
// game; core <- fight <- fighters and core <- menus <- modes, modes reaching
// the fight's public parts and the fight reaching modes and menus only through
// the slots in core; game/scenes assembles the scenes from all of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::string_view folder;
    std::vector<std::string_view> reaches;  // folders its includes may name (its own included)
};

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"engine/", {}},
        {"game/core/", {"engine/"}},
        {"game/fight/", {"engine/", "game/core/"}},
        {"game/fighters/", {"engine/", "game/core/", "game/fight/"}},
        {"game/menus/", {"engine/", "game/core/"}},
        {"game/modes/", {"engine/", "game/core/", "game/menus/", "game/fight/"}},
        {"game/scenes/", {"engine/", "game/"}},
    };
    return layers;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "file:line: include" for every quoted include of a source under `root` that
// leaves the folders its layer may reach; quoted includes of the engine and
// the game are full paths from the root.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const Layer& layer : Layers()) {
        const fs::path dir = root / layer.folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string target = m[1];
                bool allowed = StartsWith(target, layer.folder);
                for (std::string_view reach : layer.reaches) allowed = allowed || StartsWith(target, reach);
                if (!allowed) found.push_back(rel + ":" + std::to_string(number) + ": " + target);
            }
        }
    }
    return found;
}

TEST(IncludeDirection, NoSourceIncludesUpward) {
    const std::vector<std::string> found = UpwardIncludes(OMBRELUX_SOURCE_DIR);
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;
}

// A small tree with one include of each kind shows what the check reports.
TEST(IncludeDirection, ReportsEachUpwardIncludeOfASmallTree) {
    const fs::path root = fs::temp_directory_path() / ("include_direction_" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Case {
        const char* file;
        const char* include;
        bool upward;
    };
    const std::vector<Case> cases = {
        {"engine/core/A.cpp", "game/core/X.h", true},
        {"engine/core/B.cpp", "engine/physics/Y.h", false},
        {"game/core/C.h", "game/fight/manager/Z.h", true},
        {"game/core/D.h", "game/menus/Z.h", true},
        {"game/core/E.cpp", "game/core/slots/Z.h", false},
        {"game/fight/states/F.cpp", "game/modes/Z.h", true},
        {"game/fight/hud/G.cpp", "game/menus/Z.h", true},
        {"game/fight/hud/H.cpp", "game/fighters/player/Z.h", true},
        {"game/fight/skills/I.cpp", "game/core/Z.h", false},
        {"game/fighters/kit/J.cpp", "game/fight/fighter/Z.h", false},
        {"game/menus/K.cpp", "game/fight/Z.h", true},
        {"game/menus/L.cpp", "game/modes/Z.h", true},
        {"game/modes/M.cpp", "game/fight/manager/Z.h", false},
        {"game/modes/N.cpp", "game/scenes/Z.h", true},
        {"game/fight/O.cpp", "Relative.h", true},
        {"game/scenes/P.cpp", "game/modes/Z.h", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        fs::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << "#pragma once\n#include <vector>\n  #include \"" << c.include << "\"\n";
        if (c.upward) expected.push_back(std::string(c.file) + ":3: " + c.include);
    }
    std::vector<std::string> found = UpwardIncludes(root);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    fs::remove_all(root);
}

}  // namespace
