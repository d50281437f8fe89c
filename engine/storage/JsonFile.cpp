/*
 * Reads JSON files through a process-wide cache of parsed trees, keyed by path and checked by size
 * and modification time. A matching stamp returns the shared tree without opening the file.
 * Failures are not cached, so the next call tries again.
 */
#include "engine/storage/JsonFile.h"

#include <map>
#include <system_error>

#include "engine/storage/StoredFile.h"

namespace engine {

bool IsJsonFile(const std::filesystem::path& file) {
    auto read = StoredFile::Read(file);
    return read.text && IsJson(*read.text);
}

FileStamp FileStamp::Of(const std::filesystem::path& file) {
    // With error codes, a missing file gives an unknown stamp instead of an exception.
    std::error_code sizeError, timeError;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, sizeError);
    stamp.time = std::filesystem::last_write_time(file, timeError);
    stamp.known = !sizeError && !timeError;
    return stamp;
}

JsonFileRead ReadJsonFile(const std::filesystem::path& file) {
    struct Parsed {
        FileStamp stamp;
        std::shared_ptr<const Json> json;
    };
    // Kept to the end of the process: freeing every parsed tree at exit only costs time.
    static auto& parsedFiles = *new std::map<std::filesystem::path, Parsed>;
    // Taken before the read: if the file is rewritten in between, its new text is kept under the
    // old stamp, so a later call can notice and parse again.
    const FileStamp stamp = FileStamp::Of(file);
    if (auto it = parsedFiles.find(file); it != parsedFiles.end() && it->second.stamp.Matches(stamp))
        return JsonFileRead{it->second.json, true, {}};
    auto read = StoredFile::Read(file);
    if (!read.text) return JsonFileRead{nullptr, false, read.error};
    auto parsed = ParseJson(*read.text);
    if (!parsed) return JsonFileRead{nullptr, true, parsed.Error()};
    auto json = std::make_shared<const Json>(std::move(parsed).Value());
    if (stamp.known) parsedFiles[file] = Parsed{stamp, json};
    return JsonFileRead{std::move(json), true, {}};
}

}  // namespace engine
