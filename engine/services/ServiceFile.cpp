/*
 * Forwards to StoredFile and narrows its results for simple callers: a read keeps just the text,
 * and a write reports success or failure without the error message.
 */
#include "engine/services/ServiceFile.h"

#include "engine/storage/StoredFile.h"

namespace engine {

std::optional<std::string> ServiceFile::Read(const std::filesystem::path& path) {
    return StoredFile::Read(path).text;
}

bool ServiceFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    return StoredFile::WriteAtomic(path, bytes, error);
}

std::optional<std::filesystem::path> ServiceFile::SetAside(const std::filesystem::path& path) {
    return StoredFile::SetAside(path);
}

}  // namespace engine
