/*
 * Checks how records turn into JSON text and back. The small record types below, registered
 * through OMBRELUX_JSON_RECORD, are written with ToJsonText and read with FromJsonText, and the
 * tests compare exact text as well as values. The later tests hold two ways of reading against
 * each other: ReadJsonText, which goes straight from text to record, and ParseJson followed by
 * FromJsonValue, which builds a document first. The document's answer is the reference, and the
 * direct reader may give up but may not disagree. Random damage uses a fixed seed, so a failure
 * repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace jsontest {

// The values have gaps, so a 3 or a 7 in the text shows that the enumerator's value was written
// and not its position in the list.
enum class Kind { None = 0, Coin = 3, Gem = 7 };

struct Item {
    std::string name;
    Kind kind = Kind::None;
    float value = 0;
};
// Members are named in the order they are to be written; the expected text of the round trip test
// puts name before kind before value for this reason.
OMBRELUX_JSON_RECORD(Item, name, kind, value)

// Members deliberately not in alphabetical order.
struct Record {
    float golds = 0;
    float gems = 0;
    std::string dateTimeTrial;
    Kind characterSelect = Kind::None;
    bool isGetRotateSpin = false;
    int numberShowRate = 0;
    std::vector<float> ratios;
    std::vector<bool> flags;
    std::vector<Item> items;
};
OMBRELUX_JSON_RECORD(Record, golds, gems, dateTimeTrial, characterSelect, isGetRotateSpin, numberShowRate, ratios,
                     flags, items)

// Maps, nested records and a member of a type with its own from_json.
struct Bag {
    std::map<std::string, int> counts;
    Item one;
    std::vector<std::vector<Item>> rows;
    engine::Json extra;
};
OMBRELUX_JSON_RECORD(Bag, counts, one, rows, extra)

// One member per kind of number a record may hold.
struct Numbers {
    // The members differ in width and sign, so one number can fit some and be refused by others:
    // 255 is fine for u but too large for small, and -7 fits i but not u.
    int i = 0;
    unsigned u = 0;
    std::int8_t small = 0;
    std::int64_t wide = 0;
    std::uint64_t uwide = 0;
    float f = 0;
    Kind kind = Kind::None;
};
OMBRELUX_JSON_RECORD(Numbers, i, u, small, wide, uwide, f, kind)

}  // namespace jsontest

using namespace jsontest;

TEST(Json, FloatsAreWrittenInTheirShortestForm) {
    // 0.1f widened to double is about 0.10000000149, so the text has to be the shortest one that
    // still reads back as the same float, not the shortest for the double.
    EXPECT_EQ(engine::FloatText(0.1f), "0.1");
    EXPECT_EQ(engine::ToJsonText(0.1f), "0.1");
    // A whole float keeps its fraction mark (100.0), so it stays a floating number in the text;
    // the last value is the largest finite float.
    EXPECT_EQ(engine::ToJsonText(std::vector<float>{0.1f, 1.5f, 100.0f, -0.3f, 3.4028235e38f}),
              "[0.1,1.5,100.0,-0.3,3.4028235e+38]");
    // The plain conversion would have shown the double nearest the float.
    EXPECT_NE(engine::Json(0.1f).dump(), "0.1");
}

TEST(Json, RecordKeepsDeclaredOrderEnumsAsIntegersAndRoundTrips) {
    Record r;
    r.golds = 1250.7f;
    r.gems = 0.1f;
    r.dateTimeTrial = "01/01/0001 00:00:00";
    r.characterSelect = Kind::Gem;
    r.isGetRotateSpin = true;
    r.numberShowRate = 4;
    r.ratios = {0.2f, 0.7f};
    r.flags = {true, false};
    r.items = {{"a", Kind::Coin, 2.2f}};

    const std::string text = engine::ToJsonText(r);
    EXPECT_EQ(text,
              R"({"golds":1250.7,"gems":0.1,"dateTimeTrial":"01/01/0001 00:00:00","characterSelect":7,)"
              R"("isGetRotateSpin":true,"numberShowRate":4,"ratios":[0.2,0.7],"flags":[true,false],)"
              R"("items":[{"name":"a","kind":3,"value":2.2}]})");

    auto back = engine::FromJsonText<Record>(text);
    ASSERT_TRUE(back.Ok()) << back.Error();
    // Exact equality is intended: the short form must lose nothing, so the float that comes back
    // is the same one that was written.
    EXPECT_EQ(back.Value().golds, 1250.7f);
    EXPECT_EQ(back.Value().gems, 0.1f);
    EXPECT_EQ(back.Value().characterSelect, Kind::Gem);
    EXPECT_EQ(back.Value().ratios, (std::vector<float>{0.2f, 0.7f}));
    EXPECT_EQ(back.Value().flags, (std::vector<bool>{true, false}));
    ASSERT_EQ(back.Value().items.size(), 1u);
    EXPECT_EQ(back.Value().items[0].kind, Kind::Coin);
    EXPECT_EQ(back.Value().items[0].value, 2.2f);
    // Writing again gives the same text.
    EXPECT_EQ(engine::ToJsonText(back.Value()), text);
}

// The reader assigns the members it finds and leaves the rest at the record's own initial values,
// so a text saved before a member existed still loads.
TEST(Json, MissingMembersKeepTheirValues) {
    auto r = engine::FromJsonText<Item>(R"({"kind":7})");
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value().kind, Kind::Gem);
    EXPECT_EQ(r.Value().name, "");
    EXPECT_EQ(r.Value().value, 0.0f);
}

TEST(Json, MembersAreFoundInAnyOrderAndAmongOthers) {
    // Each text holds name "a", kind 3 and value 1.5, in another order or among unknown members.
    const char* texts[] = {
        R"({"name":"a","kind":3,"value":1.5})",
        R"({"value":1.5,"kind":3,"name":"a"})",
        R"({"kind":3,"name":"a","value":1.5})",
        R"({"x":0,"name":"a","y":[1],"kind":3,"z":{},"value":1.5})",
        R"({"value":1.5,"x":0,"name":"a","kind":3})",
    };
    // Between them the texts run in declared order, in reverse, with two members swapped, and with
    // unknown members of several types in between, so neither a match by position nor a stop at an
    // unknown name would pass.
    for (const char* text : texts) {
        auto r = engine::FromJsonText<Item>(text);
        ASSERT_TRUE(r.Ok()) << text << ": " << r.Error();
        EXPECT_EQ(r.Value().name, "a") << text;
        EXPECT_EQ(r.Value().kind, Kind::Coin) << text;
        EXPECT_EQ(r.Value().value, 1.5f) << text;
    }
    // A wrong type is an error wherever the member sits.
    for (const char* text : {R"({"value":"x","name":"a"})", R"({"name":"a","kind":3,"value":"x"})"})
        EXPECT_FALSE(engine::FromJsonText<Item>(text).Ok()) << text;
}

// Broken syntax and sound JSON of the wrong shape end the same way: no value, a message that is
// not empty, and no exception for the caller to catch.
TEST(Json, BadTextGivesAnErrorThatTheCallerTurnsIntoItsDefault) {
    const char* cases[] = {
        "",                            // empty
        "{\"name\":\"a\"",             // cut short
        "not json",                    // not JSON at all
        "[1,2]",                       // not an object
        R"({"name":5})",               // wrong member type
        R"({"kind":"Gem"})",           // enum given as text
        R"({"value":"0.5"})",          // number given as text
    };
    for (const char* text : cases) {
        auto r = engine::FromJsonText<Item>(text);
        EXPECT_FALSE(r.Ok()) << text;
        EXPECT_FALSE(r.Error().empty()) << text;
        // The fallback differs from a default Item, so seeing its name proves that ValueOr
        // returned the caller's value and not a partly filled record.
        Item fallback{"default", Kind::Coin, 1};
        EXPECT_EQ(r.ValueOr(fallback).name, "default") << text;
    }
    EXPECT_FALSE(engine::ParseJson("{,}").Ok());
    EXPECT_TRUE(engine::ParseJson(R"({"b":1,"a":2})").Ok());
}

TEST(Json, ParsedObjectsKeepTheirMemberOrder) {
    // The names are out of alphabetical order, so a map sorted by name would write alpha first and
    // fail the comparison.
    auto r = engine::ParseJson(R"({"zeta":1,"alpha":2,"mid":3})");
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.Value().dump(), R"({"zeta":1,"alpha":2,"mid":3})");
}

// Numbers from a file are checked before they are converted: integer members
// take whole numbers of their range only, floats are clamped to the finite
// float range, and nothing non-finite is ever written.
TEST(Json, OutsideNumbersAreRangeCheckedAndNonFiniteFloatsNeverWritten) {
    // An accepted case gives the expected value of both members; the one its text leaves out is
    // expected to stay 0.
    struct Case {
        const char* text;
        bool ok;
        int numberShowRate;
        float golds;
    };
    constexpr float kMax = std::numeric_limits<float>::max();
    // The refused integers are those a plain cast would spoil: 4294967296 is 2^32 and would wrap
    // to 0, a valid Kind, and 18446744073709551615 would wrap to -1. 3.0 passes because it is
    // whole, 1.5 does not. For floats, 1e39 lies above the largest float (about 3.4e38) and is
    // clamped, while 1e-50 is too small for a float and becomes 0.
    const Case cases[] = {
        {R"({"numberShowRate":3})", true, 3, 0},
        {R"({"numberShowRate":3.0})", true, 3, 0},
        {R"({"numberShowRate":-2147483648})", true, INT_MIN, 0},
        {R"({"numberShowRate":1.5})", false, 0, 0},
        {R"({"numberShowRate":2147483648})", false, 0, 0},
        {R"({"numberShowRate":1e10})", false, 0, 0},
        {R"({"numberShowRate":-1e300})", false, 0, 0},
        {R"({"numberShowRate":18446744073709551615})", false, 0, 0},
        {R"({"characterSelect":4294967296})", false, 0, 0},
        {R"({"golds":1e39})", true, 0, kMax},
        {R"({"golds":-1e39})", true, 0, -kMax},
        {R"({"golds":1e-50})", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = engine::FromJsonText<Record>(c.text);
        ASSERT_EQ(r.Ok(), c.ok) << r.Error();
        // A refused text has no value to look at, so the member checks apply to accepted texts
        // alone.
        if (!c.ok) continue;
        EXPECT_EQ(r.Value().numberShowRate, c.numberShowRate);
        EXPECT_EQ(r.Value().golds, c.golds);
    }

    Record r;
    r.golds = std::numeric_limits<float>::infinity();
    r.gems = -std::numeric_limits<float>::infinity();
    r.ratios = {std::numeric_limits<float>::quiet_NaN()};
    const std::string text = engine::ToJsonText(r);
    // The JSON library writes a non-finite number as null, which would then fail to load into a
    // float member.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    auto back = engine::FromJsonText<Record>(text);
    ASSERT_TRUE(back.Ok()) << back.Error();
    // Infinities come back as the largest finite float of their sign, and NaN, which has no
    // nearest number, comes back as 0.
    EXPECT_EQ(back.Value().golds, kMax);
    EXPECT_EQ(back.Value().gems, -kMax);
    EXPECT_EQ(back.Value().ratios, std::vector<float>{0.0f});
}

TEST(Json, NestingDeeperThanTheLimitIsUnreadableAndRepeatedNamesTakeTheLastValue) {
    // A depth of 3 gives [[[]]]: valid syntax at any depth, so a refusal can only be about the
    // nesting.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(engine::ParseJson(nested(engine::JsonMaxDepth)).Ok());
    // One level past the limit pins the exact edge; 100000 levels is deep enough to threaten the
    // stack of a parser that recursed without a limit.
    for (std::size_t depth : {engine::JsonMaxDepth + 1, std::size_t{100000}}) {
        auto r = engine::ParseJson(nested(depth));
        EXPECT_FALSE(r.Ok()) << depth;
        EXPECT_NE(r.Error().find("deeper"), std::string::npos) << r.Error();
    }
    // A deep member inside a record text, as a stored record could hold it.
    EXPECT_FALSE(engine::FromJsonText<Record>(R"({"golds":)" + nested(100000) + R"(,"gems":1})").Ok());

    // Past the point where the parser indexes an object's names.
    std::string text = "{";
    // Writes k0 to k19 and then repeats k3 and k0. The count has to stay 20, because a repeated
    // name replaces the earlier value in its old place; k0 is therefore still the first member
    // although its value came last.
    for (int i = 0; i < 20; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k3":"last","k0":"again"})";
    auto r = engine::ParseJson(text);
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value().size(), 20u);
    EXPECT_EQ(r.Value()["k3"], "last");
    EXPECT_EQ(r.Value().begin().key(), "k0");
    EXPECT_EQ(r.Value()["k0"], "again");
    // The same rule for an object with few members, where a keeps first place and takes the value
    // 3.
    auto small = engine::ParseJson(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(small.Ok());
    EXPECT_EQ(small.Value().dump(), R"({"a":3,"b":2})");
}

// What the document path makes of `text`: the record's text, or nothing.
template <class T>
std::optional<std::string> ThroughTheDocument(const std::string& text) {
    // Unreadable text and text whose values do not fit T both end as nullopt: the first through
    // the parse result, the second through the exception thrown while converting.
    auto parsed = engine::ParseJson(text);
    if (!parsed) return std::nullopt;
    try {
        T value{};
        engine::FromJsonValue(parsed.Value(), value);
        return engine::ToJsonText(value);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Reading straight from text either gives what the document gives or gives up.
template <class T>
void ExpectDirectAgrees(const std::string& text, bool readsDirectly) {
    // Records are compared by the text they write, which covers the registered members without
    // needing an equality operator on T.
    SCOPED_TRACE(text);
    const auto document = ThroughTheDocument<T>(text);
    const auto direct = engine::ReadJsonText<T>(text);
    // The check runs one way: readsDirectly demands a direct read, while false merely allows the
    // reader to give up and does not require it.
    if (readsDirectly) {
        EXPECT_TRUE(direct.has_value());
    }
    // A direct value for a text the document path refuses is a failure, so the fast way can never
    // accept more than the slow one.
    if (direct) {
        ASSERT_TRUE(document.has_value());
        EXPECT_EQ(engine::ToJsonText(*direct), *document);
    }
    // What callers see must match the document in both success and value, whether or not the
    // direct read worked.
    auto result = engine::FromJsonText<T>(text);
    EXPECT_EQ(result.Ok(), document.has_value()) << result.Error();
    if (result && document) {
        EXPECT_EQ(engine::ToJsonText(result.Value()), *document);
    }
}

// Every number into every kind of member: read straight from the text, it
// converts (or is refused) as the document's value does.
TEST(Json, NumbersReadStraightFromTextConvertAsTheDocumentsValues) {
    // Most of these sit on either side of an integer type's edge: 127 and 128, -128 and -129 for
    // eight bits, then the same pairs for 32 and 64 bits. Others are whole numbers in another
    // spelling, such as 3.0 and 1e2, which integer members accept.
    const char* numbers[] = {"0", "-0", "7", "-7", "3.0", "1.5", "-2.5", "1e2", "1E-2", "0.1", "127", "128", "-128",
                             "-129", "255", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295",
                             "4294967296", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                             "-9223372036854775809", "18446744073709551615", "18446744073709551616",
                             "123456789012345678901234", "1e38", "1e39", "-1e39", "1e-50", "3.4028235e38", "1e300",
                             // the short decimals' limit (15 digits), and what is no number
                             "12345678901234.5", "-1234567890123.45", "0.123456789012345", "1234567890123456.5",
                             "01", "-", "1.", "-.5", "1e", "1e+", "2.e3", "0x1"};
    const char* members[] = {"i", "u", "small", "wide", "uwide", "f", "kind"};
    for (const char* member : members)
        for (const char* number : numbers) {
            const std::string text = std::string(R"({")") + member + R"(":)" + number + "}";
            SCOPED_TRACE(text);
            const auto document = ThroughTheDocument<Numbers>(text);
            const auto direct = engine::ReadJsonText<Numbers>(text);
            // Stricter than ExpectDirectAgrees: giving up on a number the document accepts is a
            // failure here too.
            EXPECT_EQ(direct.has_value(), document.has_value());
            if (direct && document) {
                EXPECT_EQ(engine::ToJsonText(*direct), *document);
            }
        }
}

TEST(Json, RecordsReadStraightFromTextAsTheDocumentReadsThem) {
    struct Case {
        const char* text;
        bool direct;  // read without a document
    };
    // Repeated names are valid JSON, yet they are marked false: the direct reader may leave them
    // to the document, which takes the last value. The wrong types and faults must fail on both
    // ways.
    const Case cases[] = {
        {R"({"counts":{"a":1,"b":2},"one":{"name":"x","kind":7,"value":0.5},"rows":[[{"name":"y"}],[]]})", true},
        {R"( { "rows" : [ [ ] ] , "zzz" : [1, {"q": [null]}], "one" : {"kind" : 3} } )", true},
        {R"({"extra":{"any":[1,"two",{"three":3.5}]},"counts":{}})", true},
        {R"({"one":{"name":"caf\u00e9 \"q\"","value":-0.0},"n\u0061me":1})", true},
        {"{\"one\":{\"name\":\"Ti\xe1\xba\xbfng\"}}", true},
        {R"({"counts":{"a":1.0,"b":-3}})", true},
        {R"({"one":{"value":1e39,"kind":0}})", true},
        {R"({"one":{"value":1,"value":2}})", false},   // repeated member: last value
        {R"({"counts":{"a":1,"a":2}})", false},        // repeated key
        {R"({"one":{"name":"a"},"one":{"kind":3}})", false},
        {R"({"one":{"kind":1.5}})", false},            // wrong types
        {R"({"counts":{"a":"1"}})", false},
        {R"({"one":[],"rows":{}})", false},
        {R"({"rows":[1]})", false},
        {R"({"one":{"name":5}})", false},
        {R"([])", false},
        {R"({"one":{}} x)", false},                    // faults
        {R"({"one":{},})", false},
        {R"({"rows":[[],]})", false},
        {"\xef\xbb\xbf{}", false},
        {R"({"one":{"value":1e400}})", false},
        {"", false},
    };
    for (const Case& c : cases) ExpectDirectAgrees<Bag>(c.text, c.direct);
    // Nesting past the limit inside a member passed over.
    const std::size_t deep = engine::JsonMaxDepth;
    // The enclosing object is itself one level, so deep - 1 arrays inside it reach the limit
    // exactly and deep arrays go one over. The unknown member x is not stored, but its nesting
    // still counts.
    ExpectDirectAgrees<Bag>(R"({"x":)" + std::string(deep - 1, '[') + std::string(deep - 1, ']') + "}", true);
    ExpectDirectAgrees<Bag>(R"({"x":)" + std::string(deep, '[') + std::string(deep, ']') + "}", false);

    // A whole record's text, damaged one byte at a time.
    Record r;
    r.golds = 12.5f;
    r.dateTimeTrial = "01/01/2020 10:00:00";
    r.characterSelect = Kind::Gem;
    r.ratios = {0.25f, 3};
    r.flags = {true};
    r.items = {{"a", Kind::Coin, 2.2f}, {"b", Kind::None, -1}};
    const std::string text = engine::ToJsonText(r);
    // The undamaged text has to be read directly; otherwise the damaged ones could all pass by the
    // reader giving up on everything.
    ExpectDirectAgrees<Record>(text, true);
    std::mt19937 rng(15);
    const char damage[] = {'"', '\\', ',', ':', '[', ']', '{', '}', '0', '-', '.', 'e', ' ', 't', '\x80'};
    for (int k = 0; k < 300; ++k) {
        std::string bad = text;
        const std::size_t at = rng() % bad.size();
        // About one time in three a byte is removed, otherwise it is overwritten. The result can
        // still be valid, for example when a digit becomes 0 or a byte is replaced by itself, so
        // the call below asks for agreement and not for an error.
        if (rng() % 3 == 0) bad.erase(at, 1);
        else bad[at] = damage[rng() % std::size(damage)];
        ExpectDirectAgrees<Record>(bad, false);
    }
}
