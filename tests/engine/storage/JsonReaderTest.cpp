// The fast reader against nlohmann's own parser: the same document (member
// order, number types and values, strings byte for byte) for every text
// nlohmann accepts, and nlohmann's message for every text it rejects.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/JsonReader.h"

namespace {

using engine::Json;

// Equal as trees, with the same value type at every node (operator== would
// take 1, 1u and 1.0 as equal).
::testing::AssertionResult SameTree(const Json& a, const Json& b) {
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump() << ": types differ";
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key()) return ::testing::AssertionFailure() << "member " << i.key() << " vs " << j.key();
            if (auto r = SameTree(i.value(), j.value()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = SameTree(a[i], b[i]); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump() << ": signs differ";
    if (a != b) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// ParseJson agrees with nlohmann's parser on `text`; `fastExpected`: the fast
// reader itself reads it (else it may leave it to the slow path). The syntax
// check that builds nothing takes what the fast reader takes, and IsJson
// answers as ParseJson does.
void ExpectAgrees(const std::string& text, bool fastExpected) {
    SCOPED_TRACE(text.size() < 200 ? text : text.substr(0, 200) + "...");
    Json reference;
    std::string referenceError;
    try {
        reference = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        referenceError = e.what();
    }
    Json scratch;
    EXPECT_EQ(engine::detail::ScanJsonFast(text), engine::detail::ReadJsonFast(text, scratch));
    EXPECT_EQ(engine::IsJson(text), referenceError.empty());
    auto parsed = engine::ParseJson(text);
    if (!referenceError.empty()) {
        ASSERT_FALSE(parsed.Ok()) << parsed.Value().dump();
        EXPECT_EQ(parsed.Error(), referenceError);
        Json ignored;
        EXPECT_FALSE(engine::detail::ReadJsonFast(text, ignored));
        return;
    }
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_TRUE(SameTree(parsed.Value(), reference));
    Json fast;
    const bool read = engine::detail::ReadJsonFast(text, fast);
    if (fastExpected) {
        ASSERT_TRUE(read);
    }
    if (read) {
        EXPECT_TRUE(SameTree(fast, reference));
    }
}

TEST(JsonReader, ReadsWhatNlohmannReadsAndRejectsWhatItRejects) {
    struct Case {
        std::string text;
        bool fast;  // valid text the fast reader reads itself
    };
    const Case cases[] = {
        // Numbers: the boundaries of each integer type, signs, fractions, exponents.
        {"0", true}, {"-0", true}, {"-0.0", true}, {"1.5e3", true}, {"1E-2", true}, {"1e+2", true},
        {"18446744073709551615", true}, {"18446744073709551616", true}, {"-9223372036854775808", true},
        {"-9223372036854775809", true}, {"0.1", true}, {"123456789012345678901234567890", true},
        {"2.2250738585072014e-308", true}, {"1.7976931348623157e308", true},
        {"0.25", true}, {"-3.0", true}, {"0.000000000000001", true}, {"123456789012.345", true},
        {"1234567890123.4567", true}, {"9007199254740993.5", true}, {"0.1000000000000000055511151231257827", true},
        {"1e400", false}, {"-1e400", false}, {"1e-400", false},
        {"01", false}, {"-", false}, {"1.", false}, {".5", false}, {"1e", false}, {"+1", false}, {"--1", false},
        {"0x10", false}, {"Infinity", false}, {"NaN", false},
        // Strings: escapes, surrogate pairs, UTF-8 of every length, and what is not allowed.
        {R"("plain")", true}, {R"("\"\\\/\b\f\n\r\t")", true}, {R"("\u0041\u00e9\u4e2d\uD83D\uDE00")", true},
        {R"("\u0000")", true}, {"\"Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t \xf0\x9f\x98\x80 \xc3\xa9\"", true},
        {"\"\x7f\"", true},
        // UTF-8 next to escapes, across sixteen-byte steps and just before the end (read as one run).
        {"\"\xc3\xa9\\n\xe1\xba\xbf abcdefghijklmnopqrstuvwxyz \xf0\x9f\x98\x80\\\"\xc3\xa9\"", true},
        {"\"0123456789abcde\xc3\xa9\\u00e9\xe1\xbb\x87\"", true}, {"\"ab\\n\xc3\"", false},
        {"\"0123456789abcdef\xe1\xbb\\n\"", false},
        {R"("\uD83D")", false}, {R"("\uDE00")", false}, {R"("\uD83D\u0041")", false}, {R"("\x")", false},
        {R"("\u12")", false}, {"\"a\nb\"", false}, {"\"\xc0\xaf\"", false}, {"\"\xed\xa0\x80\"", false},
        {"\"\xf4\x90\x80\x80\"", false}, {"\"\xe0\x80\xaf\"", false}, {"\"\xc3\"", false}, {"\"\x80\"", false},
        {"\"open", false},
        // Literals, containers, nesting, whitespace, repeated names.
        {"true", true}, {"false", true}, {"null", true}, {" \t\r\n[ ]\n", true}, {"{}", true},
        {R"({"a":[1,{"b":null},[]],"c":{"d":{"e":"f"}}})", true}, {R"({"b":1,"a":2,"b":3})", true},
        {R"([1,2,])", false}, {R"({"a":1,})", false}, {R"({"a" 1})", false}, {R"({a:1})", false}, {"[1 2]", false},
        {"tru", false}, {"nul", false}, {"[", false}, {"]", false}, {"{\"a\":1}}", false}, {"", false},
        {"  ", false}, {"1 2", false}, {"// c\n1", false}, {"[1]/**/", false},
        {"\xef\xbb\xbf[1]", false}, {"\xef\xbb[1]", false},
    };
    for (const Case& c : cases) ExpectAgrees(c.text, c.fast);

    // Many members: past the point where repeated names are found through an index.
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
    many += "\"last\":[" + many.substr(1) + "0]}";
    ExpectAgrees(many, true);
}

// Decimals with no exponent, from one digit to past fifteen, the point
// anywhere: each reads as the double nlohmann's parser finds.
TEST(JsonReader, ShortDecimalsReadAsTheNearestDouble) {
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 18);
        std::string text = rng() % 3 == 0 ? "-" : "";
        std::string number;
        for (int d = 0; d < digits; ++d) number += static_cast<char>('0' + rng() % 10);
        const std::size_t point = 1 + rng() % static_cast<unsigned>(digits);
        if (point < number.size()) number.insert(point, ".");
        else number += ".5";
        if (number[0] == '0' && number.size() > 1 && number[1] != '.') number[0] = '1';
        ExpectAgrees(text + number, true);
    }
}

TEST(JsonReader, NestingDeeperThanTheLimitIsLeftToTheSlowPath) {
    for (std::size_t depth : {engine::JsonMaxDepth, engine::JsonMaxDepth + 1}) {
        const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
        std::string objects;
        for (std::size_t i = 0; i < depth; ++i) objects += "{\"a\":";
        objects += "1" + std::string(depth, '}');
        for (const std::string& text : {arrays, objects}) {
            Json out;
            EXPECT_EQ(engine::detail::ReadJsonFast(text, out), depth <= engine::JsonMaxDepth) << depth;
            EXPECT_EQ(engine::ParseJson(text).Ok(), depth <= engine::JsonMaxDepth) << depth;
            EXPECT_EQ(engine::detail::ScanJsonFast(text), depth <= engine::JsonMaxDepth) << depth;
            EXPECT_EQ(engine::IsJson(text), depth <= engine::JsonMaxDepth) << depth;
        }
    }
}

// Random documents, written out and then damaged one byte at a time: every
// text agrees with nlohmann's parser.
Json RandomValue(std::mt19937& rng, int depth) {
    std::uniform_int_distribution<int> kind(0, depth > 4 ? 5 : 7);
    switch (kind(rng)) {
        case 0: return nullptr;
        case 1: return rng() % 2 == 0;
        case 2: return static_cast<std::int64_t>(rng()) - (1ll << 31);
        case 3: return static_cast<std::uint64_t>(rng()) << (rng() % 33);
        case 4: return std::ldexp(static_cast<double>(rng()) - 2e9, static_cast<int>(rng() % 200) - 100);
        case 5: {
            static const char* const pieces[] = {"a", "\"", "\\", "/", "\n", "\x01", "\xc3\xa9", "\xe4\xb8\xad",
                                                 "\xf0\x9f\x98\x80", " ", "zz"};
            std::string s;
            for (unsigned n = rng() % 6; n > 0; --n) s += pieces[rng() % std::size(pieces)];
            return s;
        }
        case 6: {
            Json a = Json::array();
            for (unsigned n = rng() % 5; n > 0; --n) a.push_back(RandomValue(rng, depth + 1));
            return a;
        }
        default: {
            Json o = Json::object();
            for (unsigned n = rng() % 12; n > 0; --n) o["m" + std::to_string(rng() % 10)] = RandomValue(rng, depth + 1);
            return o;
        }
    }
}

TEST(JsonReader, RandomDocumentsAndDamagedTextsAgree) {
    std::mt19937 rng(14);
    const char damage[] = {'"', '\\', ',', ':', '[', ']', '{', '}', '0', '-', 'e', '.', ' ', '\x80', '\xff', 'u'};
    for (int doc = 0; doc < 200; ++doc) {
        const std::string text = RandomValue(rng, 0).dump(doc % 3 == 0 ? 2 : -1);
        ExpectAgrees(text, true);
        for (int k = 0; k < 5 && !text.empty(); ++k) {
            std::string bad = text;
            const std::size_t at = rng() % bad.size();
            if (rng() % 3 == 0) bad.erase(at, 1);
            else bad[at] = damage[rng() % std::size(damage)];
            ExpectAgrees(bad, false);
        }
    }
}

}  // namespace
