#include "engine/storage/JsonFile.h"

#include <map>
#include <system_error>

#include "engine/storage/StoredFile.h"

namespace engine {

bool IsJsonFile(const std::filesystem::path& file) {
    auto read = StoredFile::Read(file);
    return read.text && IsJson(*read.text);
}

JsonFileRead ReadJsonFile(const std::filesystem::path& file) {
    struct Parsed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::shared_ptr<const Json> json;
    };
    // Kept to the end of the process: freeing every parsed tree at exit only costs time.
    static auto& parsedFiles = *new std::map<std::filesystem::path, Parsed>;
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    const auto time = std::filesystem::last_write_time(file, timeError);
    const bool known = !sizeError && !timeError;
    if (auto it = parsedFiles.find(file); known && it != parsedFiles.end() && it->second.size == size &&
                                          it->second.time == time)
        return JsonFileRead{it->second.json, true, {}};
    auto read = StoredFile::Read(file);
    if (!read.text) return JsonFileRead{nullptr, false, read.error};
    auto parsed = ParseJson(*read.text);
    if (!parsed) return JsonFileRead{nullptr, true, parsed.Error()};
    auto json = std::make_shared<const Json>(std::move(parsed).Value());
    if (known) parsedFiles[file] = Parsed{size, time, json};
    return JsonFileRead{std::move(json), true, {}};
}

}  // namespace engine
