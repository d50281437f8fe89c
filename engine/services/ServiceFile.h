#pragma once
// File helpers of the service stand-ins, on StoredFile's rules: whole-file
// reads of regular files under the size cap, and atomic private writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ServiceFile {
public:
    // The whole file, or nothing when it cannot be read (missing, not a regular
    // file, over StoredFile::DefaultMaxBytes).
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Replaces the file with `bytes`; creates missing parent folders. False on failure
    // (the old file, if any, is left as it was).
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // Moves an unreadable file out of the way ("<file>.corrupt", ".corrupt.1", ...) so
    // nothing overwrites it; returns where it went, or nothing when it could not move.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
};

}  // namespace engine
