/*
 * Turns asset names into paths and reads the files behind them. Paths are built from Root at each
 * call, so SetRoot affects the next read without any reset. Load and Document share one reading
 * path and so give the same errors.
 */
#include "game/core/DataAssets.h"
#include "engine/assets/AssetFolder.h"

#include "engine/storage/JsonFile.h"
#include "engine/storage/StoredFile.h"

namespace {
// A static inside a function is built at its first use, so it is ready even for code that runs
// during static initialization.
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
    // Copies the shared document, giving the caller a Json of its own to change.
    return engine::ParseResult<engine::Json>(engine::Json(*document.Value()));
}

engine::ParseResult<std::shared_ptr<const engine::Json>> DataAssets::Document(std::string_view name) {
    using Result = engine::ParseResult<std::shared_ptr<const engine::Json>>;
    const auto path = PathOf(name);
    auto read = engine::ReadJsonFile(path);
    if (!read.readable) return Result::Failure(path.string() + ": cannot be read (" + read.error + ")");
    // Past both checks the pointer is not null, which lets Load and LoadAs dereference it
    // directly.
    if (!read.document) return Result::Failure(path.string() + ": " + read.error);
    return Result(std::move(read.document));
}

std::optional<std::string> DataAssets::Text(std::string_view name) {
    return engine::StoredFile::Read(PathOf(name)).text;
}

std::string DataAssets::Problems(std::string_view name, const std::vector<std::string>& problems) {
    std::string message = PathOf(name).string() + ": " + std::to_string(problems.size()) + " problem(s):";
    for (const auto& p : problems) message += "\n  " + p;
    return message;
}
