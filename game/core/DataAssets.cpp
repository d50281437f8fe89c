#include "game/core/DataAssets.h"
#include "engine/assets/AssetFolder.h"

#include <map>
#include <system_error>

#include "engine/storage/StoredFile.h"

namespace {
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path DataAssets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    return engine::AssetFolder::Get();
}

void DataAssets::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::filesystem::path DataAssets::PathOf(std::string_view name) {
    return Root() / "data" / (std::string(name) + ".json");
}

engine::ParseResult<engine::Json> DataAssets::Load(std::string_view name) {
    auto document = Document(name);
    if (!document) return engine::ParseResult<engine::Json>::Failure(document.Error());
    return engine::ParseResult<engine::Json>(engine::Json(*document.Value()));
}

engine::ParseResult<std::shared_ptr<const engine::Json>> DataAssets::Document(std::string_view name) {
    using Result = engine::ParseResult<std::shared_ptr<const engine::Json>>;
    struct Parsed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::shared_ptr<const engine::Json> json;
    };
    // Kept to the end of the process: freeing every parsed tree at exit only costs time.
    static auto& parsedFiles = *new std::map<std::filesystem::path, Parsed>;
    const auto path = PathOf(name);
    std::error_code sizeError, timeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    const auto time = std::filesystem::last_write_time(path, timeError);
    const bool known = !sizeError && !timeError;
    if (auto it = parsedFiles.find(path); known && it != parsedFiles.end() && it->second.size == size &&
                                          it->second.time == time)
        return Result(it->second.json);
    auto read = engine::StoredFile::Read(path);
    if (!read.text) return Result::Failure(path.string() + ": cannot be read (" + read.error + ")");
    auto parsed = engine::ParseJson(*read.text);
    if (!parsed) return Result::Failure(path.string() + ": " + parsed.Error());
    auto json = std::make_shared<const engine::Json>(std::move(parsed).Value());
    if (known) parsedFiles[path] = Parsed{size, time, json};
    return Result(std::move(json));
}

std::string DataAssets::Problems(std::string_view name, const std::vector<std::string>& problems) {
    std::string message = PathOf(name).string() + ": " + std::to_string(problems.size()) + " problem(s):";
    for (const auto& p : problems) message += "\n  " + p;
    return message;
}
