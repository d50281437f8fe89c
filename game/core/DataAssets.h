#pragma once
// Reads the game's JSON data assets: <root>/data/<name>.json. The root is the
// authored assets folder unless a test points it elsewhere. (The asset layer
// can take this over; callers only name the asset.)
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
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
    // (a fault, a type mismatch, a repeated name), and it decides. A value
    // read ahead (ReadAhead) is taken instead, once.
    template <class T>
    static engine::ParseResult<T> LoadAs(std::string_view name) {
        if (auto direct = ReadDirect<T>(name)) return engine::ParseResult<T>(std::move(*direct));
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

    // The asset read straight into a T: the value read ahead (taken), else
    // its text; nothing when the file cannot be read or does not read so (the
    // caller then goes to its document, which decides).
    template <class T>
    static std::optional<T> ReadDirect(std::string_view name) {
        if (auto ahead = TakeAhead(PathOf(name), typeid(T))) return std::move(*static_cast<T*>(ahead.get()));
        if (auto text = Text(name)) return engine::ReadJsonText<T>(*text);
        return std::nullopt;
    }

    // Reads the asset straight into a T, kept for the first LoadAs<T> or
    // ReadDirect<T> of the same file: for the start-up check, whose read so
    // also proves the file is JSON, and which would otherwise scan every file
    // a start then reads again. False (nothing kept) when the text does not
    // read so.
    template <class T>
    static bool ReadAhead(std::string_view name) {
        auto text = Text(name);
        if (!text) return false;
        auto value = engine::ReadJsonText<T>(*text);
        if (!value) return false;
        KeepAhead(PathOf(name), typeid(T), std::make_shared<T>(std::move(*value)));
        return true;
    }

private:
    static void KeepAhead(std::filesystem::path file, const std::type_info& type, std::shared_ptr<void> value);
    static std::shared_ptr<void> TakeAhead(const std::filesystem::path& file, const std::type_info& type);
};
