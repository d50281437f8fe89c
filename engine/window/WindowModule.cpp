/*
 * Finds the window module on disk, maps it on the first Create and asks its entry point for a
 * window; later calls reuse the handle.
 */
#include "engine/window/WindowModule.h"

#include <dlfcn.h>

#include "engine/assets/AssetFolder.h"

namespace engine {
namespace fs = std::filesystem;

WindowModule::~WindowModule() {
    // Because of RTLD_NODELETE this gives up the handle but leaves the library mapped.
    if (handle_) dlclose(handle_);
}

std::vector<fs::path> WindowModule::Candidates(const fs::path& programFolder) {
    // Without a program folder the candidates would become relative paths, looked up in the
    // working directory.
    if (programFolder.empty()) return {};
    return {programFolder / kFileName, programFolder.parent_path() / "lib" / "ombrelux" / kFileName};
}

std::unique_ptr<GameWindow> WindowModule::Create(std::string& error) {
    if (!handle_) {
        std::error_code ec;
        std::string tried;
        for (const fs::path& p : Candidates(AssetFolder::ProgramFolder())) {
            // Only a missing file moves the search on. One that exists but fails to load ends it,
            // so its own error is reported.
            if (!fs::exists(p, ec)) {
                tried += (tried.empty() ? "" : ", ") + p.string();
                continue;
            }
            // Kept mapped to the end: the sound and display libraries may hold threads.
            handle_ = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
            if (!handle_) {
                const char* why = dlerror();
                error = "cannot load the window module: " + std::string(why ? why : p.string());
                return nullptr;
            }
            break;
        }
        if (!handle_) {
            error = "built without the window (no " + std::string(kFileName) + " in " + tried + ")";
            return nullptr;
        }
    }
    auto create = reinterpret_cast<CreateGameWindowFn>(dlsym(handle_, kGameWindowEntry));
    // A missing entry point and a refused version both end as null here.
    GameWindow* window = create ? create(kGameWindowVersion) : nullptr;
    if (!window) {
        error = "the window module does not match this program";
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(window);
}

}  // namespace engine
