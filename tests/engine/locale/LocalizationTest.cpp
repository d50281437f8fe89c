/*
 * Checks how Localization loads terms per language, looks them up with parameters filled in, and
 * tells listeners when the language changes. Loads return a list of problems, where empty means
 * success, and a bad entry does not stop the good ones beside it. Listeners live as long as their
 * Subscription handle, so several tests move, reset or outlive handles to pin down who is called
 * and in which order. The rest covers folder loading with files read ahead, the shipped term
 * files, the language guessed from the environment, and the shared current instance.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/locale/Localization.h"
#include "engine/storage/Json.h"

namespace fs = std::filesystem;
using engine::Localization;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on half-loaded terms.
    // Each test gets its own fixture object, so a language switched in one does not carry over.
    void SetUp() override {
        ASSERT_TRUE(loc.LoadTerms(Localization::English, R"({"HP":"Health","UNLOCKNEWCHARACTER":"{HERONAME} joins!"})").empty());
        ASSERT_TRUE(loc.LoadTerms(Localization::Vietnamese, R"({"HP":"Máu","UNLOCKNEWCHARACTER":"{HERONAME} đã gia nhập!"})").empty());
    }
    Localization loc;
};

TEST_F(LocalizationTest, TermsFollowTheCurrentLanguageAndMissingOnesShowTheirKey) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.GetTerm("HP"), "Health");
    EXPECT_TRUE(loc.SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(loc.GetTerm("HP"), "Máu");
    EXPECT_EQ(loc.GetTerm("TIP7"), "TIP7");
    EXPECT_FALSE(loc.HasTerm("TIP7"));
    EXPECT_TRUE(loc.HasTerm("HP"));
    // A term known only in the other language is missing here too.
    loc.SetTerm("English", "ONLYEN", "x");
    EXPECT_EQ(loc.GetTerm("ONLYEN"), "ONLYEN");
    // Unknown languages are refused and change nothing.
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_EQ(loc.CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "Vietnamese"}));
}

TEST_F(LocalizationTest, NamedParametersAreFilledIn) {
    EXPECT_EQ(loc.GetTerm("UNLOCKNEWCHARACTER", {{"HERONAME", "Goki"}}), "Goki joins!");
    // Without a value the parameter stays as written.
    EXPECT_EQ(loc.GetTerm("UNLOCKNEWCHARACTER"), "{HERONAME} joins!");

    struct Case {
        const char* text;
        const char* expected;
    };
    // A's value looks like a parameter, and B has a value too, so a second pass over the result
    // would turn "{A}" into "no" instead of leaving "{B}".
    const engine::TermParams params{{"VALUE", "12.5"}, {"MAX_HERO", "30"}, {"A", "{B}"}, {"B", "no"}};
    // Only a plain name between braces counts as a parameter. In "{{VALUE}}" the inner pair is
    // replaced and the outer braces stay as text, giving "{12.5}"; an unclosed "{VALUE" stays as
    // it is.
    const Case cases[] = {
        {"{VALUE}/{MAX_HERO}", "12.5/30"},
        {"{VALUE}{VALUE}", "12.512.5"},
        {"{UNKNOWN} {VALUE}", "{UNKNOWN} 12.5"},
        {"{0:00} { VALUE } {}", "{0:00} { VALUE } {}"},  // not parameters
        {"{{VALUE}}", "{12.5}"},
        {"{VALUE", "{VALUE"},
        {"{A}", "{B}"},  // values are not scanned again
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::ApplyParameters(c.text, params), c.expected) << c.text;
}

TEST_F(LocalizationTest, ListenersHearLanguageChangesUntilTheirHandleGoes) {
    int calls = 0;
    std::string seen;
    {
        auto sub = loc.OnLanguageChanged([&] {
            ++calls;
            // Reading the language inside the callback shows that the switch is made before the
            // listeners are called.
            seen = loc.CurrentLanguage();
        });
        EXPECT_TRUE(sub.Active());
        loc.SetCurrentLanguage("Vietnamese");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen, "Vietnamese");
        loc.SetCurrentLanguage("Vietnamese");  // no change, no call
        EXPECT_EQ(calls, 1);

        // The subscription goes with the handle: the old one turns inactive, and the listener is
        // still called once per change through the new one. When the block ends the handle is
        // destroyed, and the change after it reaches nobody.
        auto moved = std::move(sub);
        EXPECT_FALSE(sub.Active());
        loc.SetCurrentLanguage("English");
        EXPECT_EQ(calls, 2);
    }
    loc.SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(calls, 2);
}

TEST_F(LocalizationTest, ListenersMayUnsubscribeDuringANotification) {
    int first = 0, second = 0;
    // Declared before the callbacks because the first one captures both handles by reference and
    // resets them while the notification is still going on.
    Localization::Subscription a, b;
    a = loc.OnLanguageChanged([&] {
        ++first;
        a.Reset();
        b.Reset();  // removed before its turn: not called
    });
    b = loc.OnLanguageChanged([&] { ++second; });
    // This change calls the first listener, which removes itself and the second one, so the next
    // change has nobody left to call.
    loc.SetCurrentLanguage("Vietnamese");
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// Many listeners, most removed in the order they came (as a closing screen
// drops its texts) and some again later: those left still hear each change
// once, in the order they subscribed, and a removed one never.
TEST_F(LocalizationTest, ListenersLeftAfterManyGoHearEachChangeInOrder) {
    constexpr int kCount = 300;
    std::vector<int> heard;
    std::vector<Localization::Subscription> subs;
    for (int i = 0; i < kCount; ++i) subs.push_back(loc.OnLanguageChanged([&heard, i] { heard.push_back(i); }));
    std::vector<int> kept;
    for (int i = 0; i < kCount; ++i) {
        if (i % 7 == 3) kept.push_back(i);
        else subs[static_cast<size_t>(i)].Reset();
        // Listener 150 is itself kept, as 150 % 7 is 3. At this point the 22 kept ones from 3 to
        // 150 remain, followed by the 149 not yet visited, so 171 calls are expected, in order.
        if (i == kCount / 2) {  // a change while half are gone
            // Switches to the other language, whichever is current, because setting the same one
            // again would call nobody.
            loc.SetCurrentLanguage(loc.CurrentLanguage() == "English" ? "Vietnamese" : "English");
            std::vector<int> expected(kept);
            for (int j = i + 1; j < kCount; ++j) expected.push_back(j);
            EXPECT_EQ(heard, expected);
            heard.clear();
        }
    }
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(subs[static_cast<size_t>(i)].Active(), i % 7 == 3) << i;
    subs[3].Reset();
    kept.erase(kept.begin());
    // The handle has to be stored, since dropping it would end the subscription at once. The
    // newcomer must be heard last, whatever gaps the removed listeners left.
    const auto added = loc.OnLanguageChanged([&heard] { heard.push_back(-1); });
    loc.SetCurrentLanguage(loc.CurrentLanguage() == "English" ? "Vietnamese" : "English");
    kept.push_back(-1);
    EXPECT_EQ(heard, kept);
}

TEST(Localization, AHandleOutlivingItsLocalizationIsHarmless) {
    Localization::Subscription sub;
    {
        Localization loc;
        sub = loc.OnLanguageChanged([] {});
    }
    EXPECT_FALSE(sub.Active());
    // The handle's target is already destroyed, so this must do nothing.
    sub.Reset();
}

TEST(Localization, BadFilesReportTheirProblems) {
    Localization loc;
    // Text that is cut short and valid JSON that is not an object both count as problems.
    EXPECT_FALSE(loc.LoadTerms("English", "{\"A\":").empty());
    EXPECT_FALSE(loc.LoadTerms("English", "[\"A\"]").empty());
    auto problems = loc.LoadTerms("English", R"({"A":"a","B":3,"C":{"x":1}})");
    // One problem each for B, a number, and C, an object.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"B\""), std::string::npos);
    EXPECT_EQ(loc.GetTerm("A"), "a");  // the good entries still load
    EXPECT_EQ(loc.GetTerm("B"), "B");
    // A repeated key takes its last value, also when that one is no text.
    EXPECT_TRUE(loc.LoadTerms("English", R"({"A":"a","B":"b","A":"last"})").empty());
    EXPECT_EQ(loc.GetTerm("A"), "last");
    EXPECT_EQ(loc.LoadTerms("English", R"({"A":"a","B":"b","A":1})").size(), 1u);
    // The last value of A is a number, so A has no text at all: neither the "a" earlier in this
    // file nor "last" from the load before is used.
    EXPECT_EQ(loc.GetTerm("A"), "A");
    EXPECT_EQ(loc.GetTerm("B"), "b");
}

TEST(Localization, LoadsEveryLanguageOfAFolder) {
    std::string pattern = (fs::temp_directory_path() / "ombrelux-locale-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs the string's own
    // buffer, and the path may be taken only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    std::ofstream(dir / "English.json") << R"({"OK":"OK"})";
    std::ofstream(dir / "Vietnamese.json") << R"({"OK":"Đồng ý"})";
    std::ofstream(dir / "notes.txt") << "ignored";

    Localization loc;
    // An empty list also shows that notes.txt was passed over and not reported as a bad term file.
    EXPECT_TRUE(loc.LoadFolder(dir).empty());
    loc.SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(loc.GetTerm("OK"), "Đồng ý");
    EXPECT_FALSE(loc.LoadFolder(dir / "missing").empty());
    fs::remove_all(dir);
}

// A file read ahead is taken by the next folder load that meets it, once;
// one that does not read as plain terms keeps nothing, and the load decides.
TEST(Localization, AFileReadAheadIsTakenByTheNextLoadOfItsFolder) {
    std::string pattern = (fs::temp_directory_path() / "ombrelux-locale-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    std::ofstream(dir / "English.json") << R"({"OK":"OK"})";
    std::ofstream(dir / "Vietnamese.json") << R"({"OK":"Đồng ý","BAD":5})";

    Localization loc;
    EXPECT_TRUE(loc.ReadAhead(dir / "English.json"));
    EXPECT_FALSE(loc.ReadAhead(dir / "Vietnamese.json"));
    EXPECT_FALSE(loc.ReadAhead(dir / "missing.json"));
    EXPECT_FALSE(loc.HasTerm("OK"));  // nothing loaded before the folder is
    // Changing the file after it was read ahead tells the two sources apart: "OK" can only come
    // from the copy read ahead, "changed" only from the disk.
    std::ofstream(dir / "English.json") << R"({"OK":"changed"})";
    const auto problems = loc.LoadFolder(dir);
    EXPECT_EQ(problems, std::vector<std::string>{"Vietnamese.json: term \"BAD\" is not text"});
    EXPECT_EQ(loc.GetTerm("OK"), "OK");  // as read ahead
    loc.SetCurrentLanguage("Vietnamese");
    // The bad entry is reported, but the good one in the same file is still loaded.
    EXPECT_EQ(loc.GetTerm("OK"), "Đồng ý");
    loc.SetCurrentLanguage("English");
    // The Vietnamese problem is reported again, and English now comes from the disk because the
    // first load used up the copy read ahead.
    EXPECT_TRUE(loc.LoadFolder(dir).size() == 1);
    EXPECT_EQ(loc.GetTerm("OK"), "changed");  // read afresh
    fs::remove_all(dir);
}

TEST(Localization, TheGameFilesLoadAndShareTheirKeys) {
    Localization loc;
    const auto problems = loc.LoadFolder(Localization::DefaultFolder());
    for (const auto& p : problems) ADD_FAILURE() << p;

    std::set<std::string> keys[2];
    const char* files[2] = {"English.json", "Vietnamese.json"};
    // Takes the keys from the raw JSON, so the comparison does not depend on what the loader kept.
    // Index 0 is English and index 1 Vietnamese.
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(Localization::DefaultFolder() / files[i]);
        std::stringstream text;
        text << in.rdbuf();
        auto json = engine::ParseJson(text.str());
        ASSERT_TRUE(json.Ok()) << files[i] << ": " << json.Error();
        for (const auto& [key, value] : json.Value().items()) keys[i].insert(key);
    }
    // Compared in both directions, with one failure per key, so a single run lists the gaps of
    // both files.
    for (const auto& k : keys[0])
        if (!keys[1].count(k)) ADD_FAILURE() << "missing in Vietnamese.json: " << k;
    for (const auto& k : keys[1])
        if (!keys[0].count(k)) ADD_FAILURE() << "missing in English.json: " << k;
}

TEST(Localization, DeviceLanguageHint) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language part must be exactly "vi" in either case, with or without a region, encoding or
    // variant after it. "vie" does not match, and whatever is not Vietnamese, even an empty
    // string, gives English.
    const Case cases[] = {
        {"vi_VN.UTF-8", "Vietnamese"}, {"vi", "Vietnamese"}, {"VI-vn", "Vietnamese"}, {"vi@latin", "Vietnamese"},
        {"en_US.UTF-8", "English"},    {"C", "English"},     {"", "English"},         {"vie", "English"},
        {"fr_FR", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::LanguageFromLocale(c.locale), c.language) << c.locale;

    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    // Kept apart from the saved text because a variable that is set but empty must come back as
    // empty, not as unset.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        // Clears the machine's own settings, which would otherwise decide the results below.
        unsetenv(names[i]);
    }
    EXPECT_EQ(Localization::DeviceLanguage(), "English");
    setenv("LANG", "vi_VN.UTF-8", 1);
    EXPECT_EQ(Localization::DeviceLanguage(), "Vietnamese");
    setenv("LC_ALL", "en_GB.UTF-8", 1);  // LC_ALL comes first
    EXPECT_EQ(Localization::DeviceLanguage(), "English");
    // The checks above are EXPECTs, which do not leave the function, so the environment is
    // restored even when one of them fails.
    for (int i = 0; i < 3; ++i) {
        if (had[i]) setenv(names[i], saved[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST(Localization, CurrentFallsBackWhenTheUsedInstanceCloses) {
    Localization& builtIn = Localization::Current();
    {
        Localization mine;
        Localization::Use(&mine);
        EXPECT_EQ(&Localization::Current(), &mine);
    }
    // The instance in use was destroyed at the end of the block and must have withdrawn itself, or
    // Current would refer to a dead object. The addresses are compared to show that it is the same
    // built-in instance as before.
    EXPECT_EQ(&Localization::Current(), &builtIn);
}

}  // namespace
