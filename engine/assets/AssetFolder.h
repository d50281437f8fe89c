#pragma once
// Where the authored assets are found at run time. Every module asks here, so
// one setting moves them all. Looked up once, in this order:
//   1. the folder the OMBRELUX_ASSETS environment variable names (taken as it
//      stands, even when missing, so a wrong setting is reported, not ignored);
//   2. `assets/` next to the program;
//   3. `../assets` beside the program's folder (the build tree);
//   4. `../share/ombrelux/assets` (an install prefix: bin/ombrelux).
// Get() is empty when none of 2-4 exists; the program then stops with
// NotFoundMessage().
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AssetFolder {
public:
    static const std::filesystem::path& Get();
    // Replaces the looked-up folder (tests).
    static void Set(std::filesystem::path folder);
    // `relative` under the folder ("data/DataCharacter.json").
    static std::filesystem::path PathOf(const std::filesystem::path& relative) { return Get() / relative; }

    // The places tried after OMBRELUX_ASSETS, for a program at `programFolder`.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder);
    // The folder of the running program (from /proc/self/exe); empty if unknown.
    static std::filesystem::path ProgramFolder();
    static std::string NotFoundMessage();
};

}  // namespace engine
