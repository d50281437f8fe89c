#pragma once
// Reading the animation data files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::detail {

// The whole file as text; false when it cannot be read.
inline bool ReadAnimationFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

}  // namespace engine::detail
