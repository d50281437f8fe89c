#pragma once
// JSON files parsed once: a file read again while its size and last-write
// time stay the same gives the same shared document. For assets that more
// than one reader takes (the start-up check, then the asset's loader; or
// several loaders of one file). Documents are kept to the end of the process.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/Json.h"

namespace engine {

// A file's size and last-write time: what a cache read of a file stays good
// for while both stay the same.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool known = false;  // both could be read (an unknown stamp matches none)
    static FileStamp Of(const std::filesystem::path& file);
    bool Matches(const FileStamp& other) const { return known && other.known && size == other.size && time == other.time; }
};

struct JsonFileRead {
    std::shared_ptr<const Json> document;  // null when the file is unreadable or not JSON
    bool readable = false;
    std::string error;  // why not: the reading's error, or ParseJson's message
};

JsonFileRead ReadJsonFile(const std::filesystem::path& file);
// Whether ReadJsonFile(file) gives a document, without building or keeping
// one (IsJson): for a check of files that are read later, or never.
bool IsJsonFile(const std::filesystem::path& file);

}  // namespace engine
