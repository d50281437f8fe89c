#include "engine/ui/PictureCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonMembers.h"

namespace engine {

namespace {
// Keys hashed (and found by view): a start adds every fighter's portrait,
// hundreds of keys that a sorted map compared a dozen times each.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
struct Catalog {
    bool loaded = false;
    std::unordered_map<std::string, PictureInfo, KeyHash, std::equal_to<>> entries;
};
Catalog& C() {
    static Catalog catalog;
    return catalog;
}

void LoadAuthored() {
    C().loaded = true;
    const auto path = AssetFolder::PathOf("ui/pictures.json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warn("pictures: cannot read {}", path.string());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& problem : PictureCatalog::LoadText(text.str(), path.string())) Log::Warn("pictures: {}", problem);
}
}  // namespace

const PictureInfo* PictureCatalog::Find(std::string_view sprite) {
    if (!C().loaded) LoadAuthored();
    auto it = C().entries.find(sprite);
    return it == C().entries.end() ? nullptr : &it->second;
}

void PictureCatalog::Set(std::string sprite, PictureInfo info) {
    if (!C().loaded) LoadAuthored();
    C().entries[std::move(sprite)] = std::move(info);
}

namespace {
// Reads a document's "pictures" entries in name order (as a sorted document gives them).
template <class J>
std::vector<std::string> ReadPictures(const J& doc, std::string_view source) {
    std::vector<std::string> problems;
    if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_object()) {
        problems.push_back(std::string(source) + ": not an object with a \"pictures\" object");
        return problems;
    }
    for (const auto& [key, at] : MembersByName(doc["pictures"])) {
        const J& entry = *at;
        PictureInfo info;
        if (!entry.is_object() || !entry.contains("icon") || !entry["icon"].is_string()) {
            problems.push_back(std::string(source) + ": \"" + *key + "\" has no \"icon\" name");
            continue;
        }
        info.icon = entry["icon"].template get<std::string>();
        const auto& icons = PictureCatalog::kIcons;
        if (std::find(icons.begin(), icons.end(), info.icon) == icons.end()) {
            problems.push_back(std::string(source) + ": \"" + *key + "\" has the unknown icon \"" + info.icon + "\"");
            continue;
        }
        if (auto c = entry.find("caption"); c != entry.end() && c->is_string())
            info.caption = c->template get<std::string>();
        if (auto c = entry.find("colorId"); c != entry.end() && c->is_number_integer())
            info.colorId = c->template get<int>();
        if (auto d = entry.find("dim"); d != entry.end() && d->is_boolean()) info.dim = d->template get<bool>();
        C().entries[*key] = std::move(info);
    }
    return problems;
}
}  // namespace

std::vector<std::string> PictureCatalog::LoadText(std::string_view text, std::string_view source) {
    // The engine's reader first, at a fraction of the document's cost; a text
    // it does not take (comments are allowed here) goes to the document.
    // Both give the same entries in the same order, so the same problems.
    if (auto parsed = ParseJson(text)) return ReadPictures(parsed.Value(), source);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) return {std::string(source) + ": not an object with a \"pictures\" object"};
    return ReadPictures(doc, source);
}

void PictureCatalog::Clear() {
    C().entries.clear();
    C().loaded = false;
}

}  // namespace engine
