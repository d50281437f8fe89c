#include "game/core/DataAssets.h"
#include "engine/assets/AssetFolder.h"

#include "engine/storage/JsonFile.h"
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
    const auto path = PathOf(name);
    auto read = engine::ReadJsonFile(path);
    if (!read.readable) return Result::Failure(path.string() + ": cannot be read (" + read.error + ")");
    if (!read.document) return Result::Failure(path.string() + ": " + read.error);
    return Result(std::move(read.document));
}

std::optional<std::string> DataAssets::Text(std::string_view name) {
    return engine::StoredFile::Read(PathOf(name)).text;
}

namespace {
struct Ahead {
    std::filesystem::path file;
    std::type_index type;
    std::shared_ptr<void> value;
};
// A few entries at most (the files a start reads).
std::vector<Ahead>& ReadAheads() {
    static std::vector<Ahead> aheads;
    return aheads;
}
}  // namespace

void DataAssets::KeepAhead(std::filesystem::path file, const std::type_info& type, std::shared_ptr<void> value) {
    TakeAhead(file, type);
    ReadAheads().push_back(Ahead{std::move(file), std::type_index(type), std::move(value)});
}

std::shared_ptr<void> DataAssets::TakeAhead(const std::filesystem::path& file, const std::type_info& type) {
    auto& aheads = ReadAheads();
    for (auto it = aheads.begin(); it != aheads.end(); ++it)
        if (it->type == std::type_index(type) && it->file == file) {
            auto value = std::move(it->value);
            aheads.erase(it);
            return value;
        }
    return nullptr;
}

std::string DataAssets::Problems(std::string_view name, const std::vector<std::string>& problems) {
    std::string message = PathOf(name).string() + ": " + std::to_string(problems.size()) + " problem(s):";
    for (const auto& p : problems) message += "\n  " + p;
    return message;
}
