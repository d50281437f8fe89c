/*
 * Works out the data folder afresh on each call from a process-wide override, the environment and
 * the account's home entry, without creating it or checking that it exists.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {
// Built on first use, so Set and Get work even during another file's static initialization.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path DataFolder::Get() {
    return Override().empty() ? Default() : Override();
}

void DataFolder::Set(std::filesystem::path folder) {
    Override() = std::move(folder);
}

std::filesystem::path DataFolder::Default() {
    // Relative values of XDG_DATA_HOME are ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "ombrelux";
    return HomeFolder() / ".local" / "share" / "ombrelux";
}

}  // namespace engine
