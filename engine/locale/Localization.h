#pragma once
// Terms by key in each language. A language's terms come from
// <folder>/<Language>.json, a flat JSON object of key -> text. A term may hold
// named parameters written "{NAME}" (letters, digits, '_'), replaced by the
// values given at lookup; a name without a value stays as written. A missing
// term shows its key.
//
// Listeners hear of every change of the current language; the Subscription
// returned by OnLanguageChanged unsubscribes when reset or destroyed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/storage/Json.h"

namespace engine {

using TermParams = std::map<std::string, std::string, std::less<>>;

class Localization {
    struct Listeners;

public:
    static constexpr const char* English = "English";
    static constexpr const char* Vietnamese = "Vietnamese";

    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        void Reset();
        bool Active() const;

    private:
        friend class Localization;
        std::weak_ptr<Listeners> owner_;
        uint64_t id_ = 0;
    };

    // The instance game code uses; until Use is called, a built-in one.
    static Localization& Current();
    // nullptr goes back to the built-in instance. The caller keeps it alive.
    static void Use(Localization* localization);

    // <assets>/locale.
    static std::filesystem::path DefaultFolder();

    // No terms; the current language is English.
    Localization();
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Loads every <Language>.json of the folder, each replacing that language's
    // terms. Returns the problems found ("English.json: ..."); entries that are
    // not text are skipped, the rest of their file still loads.
    std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
    // Reads a language file ahead, kept for the LoadFolder that next meets
    // the same file: for the start-up check, whose read so also proves the
    // file is JSON, and which would otherwise scan a file read right after.
    // False (nothing kept) when the file does not read so.
    bool ReadAhead(const std::filesystem::path& file);
    // Loads one language from JSON text, replacing its terms.
    std::vector<std::string> LoadTerms(std::string_view language, std::string_view jsonText);
    // The same from a parsed document.
    std::vector<std::string> LoadTermsFromDocument(std::string_view language, const Json& terms);
    void SetTerm(std::string_view language, std::string_view key, std::string_view text);

    // The text in the current language with its parameters filled in, or the key.
    std::string GetTerm(std::string_view key, const TermParams& params = {}) const;
    bool HasTerm(std::string_view key) const;

    const std::string& CurrentLanguage() const { return current_; }
    // English, Vietnamese or any loaded language; false (and no change) for
    // another name. Listeners run when the language changes.
    bool SetCurrentLanguage(std::string_view language);
    // The loaded languages, sorted.
    std::vector<std::string> Languages() const;

    // A listener of up to 48 bytes (a few handles) is kept without allocating.
    Subscription OnLanguageChanged(InlineFunction<void()> listener);

    // Replaces each "{NAME}" that has a value in params.
    static std::string ApplyParameters(std::string_view text, const TermParams& params);
    // "Vietnamese" for a locale such as "vi_VN.UTF-8" or "vi", else "English".
    static std::string LanguageFromLocale(std::string_view locale);
    // The device's language from LC_ALL, LC_MESSAGES or LANG (the first set).
    static std::string DeviceLanguage();

private:
    // Loads the language from text holding only distinct text terms, read
    // straight into its table; false (nothing changed) for anything else,
    // which the document then decides.
    bool ReadPlainTerms(std::string_view language, std::string_view jsonText);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    // The table of such a text; nothing for anything else.
    static std::optional<Table> PlainTerms(std::string_view jsonText);
    void Install(std::string_view language, Table table);

    std::map<std::string, Table, std::less<>> tables_;
    std::map<std::filesystem::path, Table> ahead_;  // ReadAhead's tables by file
    std::string current_ = English;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
