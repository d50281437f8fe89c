#include "game/core/DataAssets.h"
#include "engine/assets/AssetFolder.h"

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
    const auto path = PathOf(name);
    auto read = engine::StoredFile::Read(path);
    if (!read.text) return engine::ParseResult<engine::Json>::Failure(path.string() + ": cannot be read (" + read.error + ")");
    auto parsed = engine::ParseJson(*read.text);
    if (!parsed) return engine::ParseResult<engine::Json>::Failure(path.string() + ": " + parsed.Error());
    return parsed;
}

std::string DataAssets::Problems(std::string_view name, const std::vector<std::string>& problems) {
    std::string message = PathOf(name).string() + ": " + std::to_string(problems.size()) + " problem(s):";
    for (const auto& p : problems) message += "\n  " + p;
    return message;
}
