#pragma once
// The user's data folder: where the preference store and other local saves
// live. $XDG_DATA_HOME/ombrelux, else ~/.local/share/ombrelux; the program's
// --data-dir option overrides it.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The override when one is set, else the default.
    static std::filesystem::path Get();
    // An empty path clears the override.
    static void Set(std::filesystem::path folder);
    static std::filesystem::path Default();
};

}  // namespace engine
