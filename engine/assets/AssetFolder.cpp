/*
 * Finds the assets folder on the first Get and keeps the answer in one process-wide optional,
 * which Set can fill beforehand or overwrite later.
 */
#include "engine/assets/AssetFolder.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> chosen;
    return chosen;
}

fs::path LookUp() {
    // A variable set to an empty string counts as unset and falls through to the candidates.
    if (const char* env = std::getenv("OMBRELUX_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    for (const fs::path& p : AssetFolder::Candidates(AssetFolder::ProgramFolder()))
        if (fs::is_directory(p, ec)) return p;
    return {};
}
}  // namespace

const fs::path& AssetFolder::Get() {
    // An empty result is stored too, so a failed search is not repeated.
    if (!Chosen()) Chosen() = LookUp();
    return *Chosen();
}

void AssetFolder::Set(fs::path folder) { Chosen() = std::move(folder); }

std::vector<fs::path> AssetFolder::Candidates(const fs::path& programFolder) {
    if (programFolder.empty()) return {};
    const fs::path up = programFolder.parent_path();
    // For a program in /opt/x/bin these are /opt/x/bin/assets, /opt/x/assets and
    // /opt/x/share/ombrelux/assets.
    return {programFolder / "assets", up / "assets", up / "share" / "ombrelux" / "assets"};
}

fs::path AssetFolder::ProgramFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

std::string AssetFolder::NotFoundMessage() {
    std::string text = "no assets folder found (looked in";
    const char* sep = " ";
    for (const fs::path& p : Candidates(ProgramFolder())) {
        text += sep + p.string();
        sep = ", ";
    }
    return text + "); set OMBRELUX_ASSETS to the folder";
}

}  // namespace engine
