/*
 * Keeps a table of key to text per language, looks terms up in the current one and calls listeners
 * when it changes. Loading tries a quick reading of flat, all-text JSON first and falls back to
 * the full parser, which can name what is wrong; either way Install replaces a language's table
 * whole. The listener list is held by shared pointer while each Subscription has a reference it
 * must lock, so a subscription may outlive its Localization and then does nothing.
 */
#include "engine/locale/Localization.h"
#include "engine/assets/AssetFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/InlineFunction.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/StoredFile.h"

namespace engine {

// By id, ascending (ids only grow, so a new one goes last). Each callback is
// kept inline and the list has room for every text of a busy screen, so a
// text that wakes in play (a result panel's) registers without allocating.
struct Localization::Listeners {
    // A removed entry keeps its id, so the list stays ordered for the binary search across holes.
    struct Entry {
        uint64_t id;
        InlineFunction<void()> callback;
        bool live = true;
    };
    // In id order. A removed entry stays as a hole until holes are half the
    // list: a screen's texts go one after another at its end, and closing
    // each hole at once would move every later entry each time.
    std::vector<Entry> callbacks;
    std::size_t holes = 0;
    // Starts at 1 because 0 marks a subscription that holds nothing; Find never matches it.
    uint64_t nextId = 1;

    Listeners() { callbacks.reserve(1024); }
    // Null for an unknown or removed id. The pointer holds only until the list next grows or is
    // compacted.
    Entry* Find(uint64_t id) {
        auto it = std::lower_bound(callbacks.begin(), callbacks.end(), id,
                                   [](const Entry& e, uint64_t key) { return e.id < key; });
        return it != callbacks.end() && it->id == id && it->live ? &*it : nullptr;
    }
    // Erasing an id twice is harmless, as Find no longer returns it and the hole is not counted
    // again. The callback is cleared at once, so its captures do not wait for the compaction. With
    // 4 entries the third removal compacts: 3 * 2 > 4.
    void Erase(uint64_t id) {
        Entry* e = Find(id);
        if (!e) return;
        e->live = false;
        e->callback = nullptr;
        if (++holes * 2 > callbacks.size()) {
            std::erase_if(callbacks, [](const Entry& c) { return !c.live; });
            holes = 0;
        }
    }
};

namespace {
// Not owned: whoever calls Use keeps the object alive, and its destructor clears this.
Localization* used = nullptr;

bool IsNameChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which UTF-8 bytes can be where
    // char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
}  // namespace

// Subscription

Localization::Subscription::Subscription(Subscription&& other) noexcept
    : owner_(std::move(other.owner_)), id_(other.id_) {
    other.id_ = 0;
}

// Drops the listener held so far before taking over the other's. Without the self check, that
// Reset would end the very subscription being kept.
Localization::Subscription& Localization::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        owner_ = std::move(other.owner_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

Localization::Subscription::~Subscription() { Reset(); }

void Localization::Subscription::Reset() {
    if (auto owner = owner_.lock()) owner->Erase(id_);
    owner_.reset();
    id_ = 0;
}

bool Localization::Subscription::Active() const {
    auto owner = owner_.lock();
    return owner && owner->Find(id_) != nullptr;
}

// Localization

Localization& Localization::Current() {
    static Localization builtIn;
    return used ? *used : builtIn;
}

// Null goes back to the built-in object.
void Localization::Use(Localization* localization) { used = localization; }

std::filesystem::path Localization::DefaultFolder() {
    return AssetFolder::PathOf("locale");
}

Localization::Localization() : listeners_(std::make_shared<Listeners>()) {}

Localization::~Localization() {
    if (used == this) used = nullptr;
}

// The file's stem is the language: "vi.json" fills "vi". One bad file is reported and the others
// still load, but an error while listing the folder loads nothing.
std::vector<std::string> Localization::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) {
        problems.push_back("cannot read " + folder.string() + ": " + ec.message());
        return problems;
    }
    // Directory order is unspecified; sorting makes the load order and the problem list
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // A table read ahead serves one load and is then dropped, so a later LoadFolder reads the
        // disk again. The paths must match as text once normalised: a relative and an absolute
        // path to one file do not.
        if (auto ahead = ahead_.find(file.lexically_normal()); ahead != ahead_.end()) {
            Install(file.stem().string(), std::move(ahead->second));
            ahead_.erase(ahead);
            continue;
        }
        if (auto text = StoredFile::Read(file).text; text && ReadPlainTerms(file.stem().string(), *text)) continue;
        const JsonFileRead read = ReadJsonFile(file);
        if (!read.readable) {
            problems.push_back("cannot read " + file.string());
            continue;
        }
        std::vector<std::string> fileProblems;
        if (read.document) fileProblems = LoadTermsFromDocument(file.stem().string(), *read.document);
        else fileProblems.push_back(read.error);
        for (auto& problem : fileProblems) problems.push_back(file.filename().string() + ": " + problem);
    }
    return problems;
}

std::vector<std::string> Localization::LoadTerms(std::string_view language, std::string_view jsonText) {
    if (ReadPlainTerms(language, jsonText)) return {};
    auto parsed = ParseJson(jsonText);
    if (!parsed) return {parsed.Error()};
    return LoadTermsFromDocument(language, parsed.Value());
}

// On false nothing is kept, and LoadFolder later reads the file itself and reports its problems.
bool Localization::ReadAhead(const std::filesystem::path& file) {
    auto text = StoredFile::Read(file).text;
    if (!text) return false;
    auto table = PlainTerms(*text);
    if (!table) return false;
    ahead_[file.lexically_normal()] = std::move(*table);
    return true;
}

bool Localization::ReadPlainTerms(std::string_view language, std::string_view jsonText) {
    auto table = PlainTerms(jsonText);
    if (!table) return false;
    Install(language, std::move(*table));
    return true;
}

// Accepts one flat object whose values are all text and whose keys differ. Anything else gives
// nullopt and drops the partial table, leaving the case to the full parser.
std::optional<Localization::Table> Localization::PlainTerms(std::string_view jsonText) {
    JsonCursor in(jsonText);
    if (in.Peek() != '{') return std::nullopt;
    Table table;
    // A guess of the term count (the game's files hold one per 50-70 bytes)
    // only spares the table its regrowth.
    table.reserve(jsonText.size() / 64);
    std::string_view key;
    in.Open('{');
    for (bool first = true; in.More(first, '}');) {
        // A term that is not text, or a repeated key, is the document's to report or resolve.
        if (!in.Name(key) || in.Peek() != '"') return std::nullopt;
        auto [term, added] = table.try_emplace(std::string(key));
        if (!added || !in.ReadString(term->second)) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;
    return table;
}

// Terms absent from the new table are gone, including those put in by SetTerm. Listeners are not
// told, even when this is the current language.
void Localization::Install(std::string_view language, Table table) {
    auto it = tables_.find(language);
    if (it == tables_.end()) tables_.emplace(std::string(language), std::move(table));
    else it->second = std::move(table);
}

// Terms that are not text are reported and left out while the rest is installed; a document that
// is no object leaves the old table in place.
std::vector<std::string> Localization::LoadTermsFromDocument(std::string_view language, const Json& terms) {
    std::vector<std::string> problems;
    if (!terms.is_object()) {
        problems.push_back("terms must be one JSON object of key -> text");
        return problems;
    }
    Table table;
    for (const auto& [key, text] : terms.items()) {
        if (!text.is_string()) {
            problems.push_back("term \"" + key + "\" is not text");
            continue;
        }
        table[key] = text.get<std::string>();
    }
    Install(language, std::move(table));
    return problems;
}

void Localization::SetTerm(std::string_view language, std::string_view key, std::string_view text) {
    auto it = tables_.find(language);
    if (it == tables_.end()) it = tables_.emplace(std::string(language), Table{}).first;
    it->second[std::string(key)] = std::string(text);
}

// A missing term gives the key itself, with no parameters applied and no other language tried.
std::string Localization::GetTerm(std::string_view key, const TermParams& params) const {
    auto table = tables_.find(current_);
    if (table != tables_.end()) {
        auto term = table->second.find(key);
        if (term != table->second.end()) return ApplyParameters(term->second, params);
    }
    return std::string(key);
}

bool Localization::HasTerm(std::string_view key) const {
    auto table = tables_.find(current_);
    return table != tables_.end() && table->second.find(key) != table->second.end();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    // English and Vietnamese are accepted even without a table; GetTerm then returns keys.
    if (language != English && language != Vietnamese && tables_.find(language) == tables_.end()) return false;
    if (language == current_) return true;
    current_ = std::string(language);
    // Keep the listeners alive and skip any removed while others run.
    auto listeners = listeners_;
    // Callbacks may subscribe or unsubscribe and so move the entries, which is why ids are
    // collected first and looked up again one by one. A listener added meanwhile is not called in
    // this round.
    std::vector<uint64_t> ids;
    ids.reserve(listeners->callbacks.size());
    for (const auto& entry : listeners->callbacks)
        if (entry.live) ids.push_back(entry.id);
    for (uint64_t id : ids) {
        const Listeners::Entry* entry = listeners->Find(id);
        if (!entry) continue;
        auto callback = entry->callback;  // the entry may go while it runs
        callback();
    }
    return true;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, table] : tables_) names.push_back(name);
    return names;
}

// The caller must keep the result, since its destructor unsubscribes. An empty listener gives an
// inactive subscription.
Localization::Subscription Localization::OnLanguageChanged(InlineFunction<void()> listener) {
    Subscription subscription;
    if (!listener) return subscription;
    subscription.id_ = listeners_->nextId++;
    subscription.owner_ = listeners_;
    listeners_->callbacks.push_back({subscription.id_, std::move(listener)});
    return subscription;
}

// Replaces {name} by its value: in "Hi {name}" the brace is at 3 and end stops at 8, so the key is
// the 4 characters from 4. Unknown names, "{}" and unclosed braces stay as written, and inserted
// values are not scanned again.
std::string Localization::ApplyParameters(std::string_view text, const TermParams& params) {
    if (params.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end])) ++end;
            if (end < text.size() && text[end] == '}' && end > i + 1) {
                auto value = params.find(text.substr(i + 1, end - i - 1));
                if (value != params.end()) {
                    out += value->second;
                    i = end + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// The third character must be a separator, so "vi_VN" and "VI" match but "vie" gives English.
std::string Localization::LanguageFromLocale(std::string_view locale) {
    if (locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'v' &&
        std::tolower(static_cast<unsigned char>(locale[1])) == 'i' &&
        (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.' || locale[2] == '@'))
        return Vietnamese;
    return English;
}

std::string Localization::DeviceLanguage() {
    // In POSIX order of precedence. The first non-empty variable decides alone: LC_ALL=C gives
    // English even when LANG is vi_VN.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return English;
}

}  // namespace engine
