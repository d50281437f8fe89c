/*
 * Checks how a table of named picture entries is filled from JSON text and read back. Every test
 * empties the catalog, passes text to LoadText, looks at the list of problems it returns and then
 * asks Find for single entries. The catalog is static and shared by the tests, so each one clears
 * it before loading, whatever an earlier test left, and again at its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetFolder.h"
#include "engine/ui/PictureCatalog.h"

using engine::PictureCatalog;

TEST(PictureCatalog, TheAuthoredFileLoadsWhole) {
    std::ifstream in(engine::AssetFolder::PathOf("ui/pictures.json"));
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    PictureCatalog::Clear();
    EXPECT_TRUE(PictureCatalog::LoadText(text.str(), "pictures.json").empty());
    // The pointer is checked for null by an ASSERT, which leaves the test before the reads through
    // it.
    const engine::PictureInfo* off = PictureCatalog::Find("SkillShoot0");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->icon, "shot");
    EXPECT_TRUE(off->dim);
    EXPECT_EQ(PictureCatalog::Find("NoSuchSprite"), nullptr);
    PictureCatalog::Clear();
}

TEST(PictureCatalog, BadEntriesAreReportedAndSkipped) {
    struct Case {
        const char* text;
        const char* problem;  // empty: loads
    } cases[] = {
        {R"({"pictures": {"K": {"icon": "coin", "caption": "Coins", "colorId": 3}}})", ""},
        {R"({"pictures": {"K": {"icon": "sword"}}})", "unknown icon \"sword\""},
        {R"({"pictures": {"K": {"caption": "x"}}})", "no \"icon\""},
        {R"({"pictures": {"K": "coin"}})", "no \"icon\""},
        {R"({"pictures": [1]})", "not an object"},
        {R"({"pictures": )", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PictureCatalog::Clear();
        // An entry set by code before the load: the last check of the loop would miss it if
        // LoadText replaced the whole table instead of adding to it.
        PictureCatalog::Set("Other", {"gem"});
        auto problems = PictureCatalog::LoadText(c.text, "t.json");
        // Looks at the first character only: an empty problem string starts with its terminator
        // and picks the branch where the entry must load.
        if (*c.problem) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
            EXPECT_EQ(PictureCatalog::Find("K"), nullptr);
        } else {
            EXPECT_TRUE(problems.empty());
            ASSERT_NE(PictureCatalog::Find("K"), nullptr);
            EXPECT_EQ(PictureCatalog::Find("K")->caption, "Coins");
            EXPECT_EQ(PictureCatalog::Find("K")->colorId, 3);
        }
        EXPECT_NE(PictureCatalog::Find("Other"), nullptr) << "a load keeps the entries it does not name";
    }
    PictureCatalog::Clear();
}

// The engine's reader takes plain JSON and the document the rest (comments):
// either way problems come in name order and a repeated name takes its last entry.
TEST(PictureCatalog, EitherReaderGivesTheSameEntriesAndProblemsInNameOrder) {
    const std::string body = R"({"pictures": {"b": {"icon": "sword"}, "K": {"icon": "coin"}, "a": {"caption": "x"},
                                              "K": {"icon": "gem", "dim": true}}})";
    // The plain body, then a line comment before it, then a block comment after it; the two
    // comments are not standard JSON.
    for (const std::string& text : {body, "// authored\n" + body, body + "\n/* end */"}) {
        SCOPED_TRACE(text);
        PictureCatalog::Clear();
        const auto problems = PictureCatalog::LoadText(text, "t.json");
        // "b" stands first in the text but "a" is reported first. Both entries of "K" are valid,
        // so the repeat adds no third problem, and "gem" wins over "coin".
        ASSERT_EQ(problems.size(), 2u);
        EXPECT_EQ(problems[0], "t.json: \"a\" has no \"icon\" name");
        EXPECT_EQ(problems[1], "t.json: \"b\" has the unknown icon \"sword\"");
        ASSERT_NE(PictureCatalog::Find("K"), nullptr);
        EXPECT_EQ(PictureCatalog::Find("K")->icon, "gem");
        EXPECT_TRUE(PictureCatalog::Find("K")->dim);
    }
    PictureCatalog::Clear();
}
