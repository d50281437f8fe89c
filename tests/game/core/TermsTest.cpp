// Every localisation term the game's code asks for exists in both languages.
// The terms are found in the sources: a literal handed to a function whose
// name holds "Term" (GetTerm, SetConfirmTerm, ...), a literal set to a field
// or variable whose name holds "term", and the literals a "...TermOf" function
// returns. Code that names its terms that way is covered as it is added.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/locale/Localization.h"

namespace {

namespace fs = std::filesystem;

// Term -> the first source file that asks for it.
std::map<std::string, std::string> TermsAskedFor(const fs::path& root) {
    static const std::regex call(R"(\w*Term\w*\s*\(\s*"([A-Za-z0-9_]+)\")");
    static const std::regex assigned(R"(\w*[Tt]erm\w*\s*=\s*"([A-Za-z0-9_]+)\")");
    static const std::regex termOf(R"(TermOf\s*\([^)]*\)\s*(const\s*)?\{)");
    static const std::regex literal(R"("([A-Za-z0-9_]+)\")");
    std::map<std::string, std::string> terms;
    auto collect = [&](const std::string& text, const std::regex& re, const std::string& file) {
        for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
            terms.emplace((*it)[1].str(), file);
    };
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            const std::string file = fs::relative(entry.path(), root).string();
            collect(text, call, file);
            collect(text, assigned, file);
            for (std::sregex_iterator it(text.begin(), text.end(), termOf), end; it != end; ++it) {
                // The function's body, up to its matching brace.
                size_t i = static_cast<size_t>(it->position() + it->length()), depth = 1, start = i;
                while (i < text.size() && depth > 0) depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0, ++i;
                collect(text.substr(start, i - start), literal, file);
            }
        }
    }
    return terms;
}

TEST(Terms, EveryTermTheCodeAsksForExistsInBothLanguages) {
    // The assets folder may be reached through the build tree's link: the sources are beside its target.
    const fs::path folder = fs::canonical(engine::Localization::DefaultFolder());
    const auto terms = TermsAskedFor(folder.parent_path().parent_path());
    // The scan itself finds the quit confirmations of the pause popup.
    for (const char* known : {"WARNINGSTORY", "WARNINGVERSUS", "WARNINGQUITTOURNAMENT", "WARNINGQUIT"})
        EXPECT_TRUE(terms.count(known)) << known;

    engine::Localization localization;
    EXPECT_TRUE(localization.LoadFolder(folder).empty());
    for (const char* language : {engine::Localization::English, engine::Localization::Vietnamese}) {
        ASSERT_TRUE(localization.SetCurrentLanguage(language));
        for (const auto& [term, file] : terms)
            EXPECT_TRUE(localization.HasTerm(term)) << language << " lacks \"" << term << "\" (asked for in " << file << ")";
    }
}

}  // namespace
