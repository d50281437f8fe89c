#pragma once
// Reads the game's JSON data assets: <root>/data/<name>.json. The root is the
// authored assets folder unless a test points it elsewhere. (The asset layer
// can take this over; callers only name the asset.)
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

class DataAssets {
public:
    static std::filesystem::path Root();
    // An empty path goes back to the authored folder.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path PathOf(std::string_view name);

    // The parsed asset, or an error naming the file and what is wrong.
    static engine::ParseResult<engine::Json> Load(std::string_view name);
    // The same, shared: a file is parsed once while its size and time stay
    // the same, however many loaders read it.
    static engine::ParseResult<std::shared_ptr<const engine::Json>> Document(std::string_view name);

    // One message listing the problems found in an asset.
    static std::string Problems(std::string_view name, const std::vector<std::string>& problems);

    // The asset's bytes; nothing when it cannot be read.
    static std::optional<std::string> Text(std::string_view name);

    // Parses and converts an asset to T; errors name the file. The text is
    // read straight into T; the document is built only when that gives up
    // (a fault, a type mismatch, a repeated name), and it decides.
    template <class T>
    static engine::ParseResult<T> LoadAs(std::string_view name) {
        if (auto text = Text(name))
            if (auto direct = engine::ReadJsonText<T>(*text)) return engine::ParseResult<T>(std::move(*direct));
        auto json = Document(name);
        if (!json) return engine::ParseResult<T>::Failure(json.Error());
        try {
            T value{};
            engine::FromJsonValue(*json.Value(), value);
            return engine::ParseResult<T>(std::move(value));
        } catch (const nlohmann::json::exception& e) {
            return engine::ParseResult<T>::Failure(PathOf(name).string() + ": " + e.what());
        }
    }
};
