#pragma once
// JSON on nlohmann-json with ordered objects (members keep their insertion
// order), 32-bit floats written in their shortest form (0.1f as 0.1),
// enumerations as integers, and parsing that reports errors instead of
// throwing.
//
// A record type gets its converters from OMBRELUX_JSON_RECORD, placed in the
// record's own namespace after the struct, listing the members in declared
// order:
//
//     struct UserRecord {
//         float golds = 0;
//         std::string name;
//         Mode mode = Mode::None;          // an enum: written as its integer
//         std::vector<int> stars;
//     };
//     OMBRELUX_JSON_RECORD(UserRecord, golds, name, mode, stars)
//
//     std::string text = engine::ToJsonText(record);    // {"golds":0.1,...}
//     UserRecord r = engine::FromJsonText<UserRecord>(text).ValueOr(UserRecord{});
//
// Reading keeps a member's current value when the member is absent and fails
// (an error result) when a member has the wrong type, or an integer member a
// number that is not whole or out of its type's range. Floats beyond the
// float range read as the largest finite float; non-finite floats are written
// as the largest finite float (NaN as 0), since JSON has no infinities.
//
// A type that needs its own form writes free functions to_json(engine::Json&, const T&) and
// from_json(const engine::Json&, T&) in its namespace, using JsonWrite and
// JsonRead for the members so floats and enums keep the rules above.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A value or the message of what went wrong.
template <class T>
class ParseResult {
public:
    ParseResult(T value) : value_(std::move(value)) {}
    static ParseResult Failure(std::string message) {
        ParseResult r;
        r.error_ = std::move(message);
        return r;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const std::string& Error() const { return error_; }
    T ValueOr(T fallback) const& { return Ok() ? *value_ : std::move(fallback); }
    T ValueOr(T fallback) && { return Ok() ? std::move(*value_) : std::move(fallback); }

private:
    ParseResult() = default;
    std::optional<T> value_;
    std::string error_;
};

// Shortest decimal text that reads back as the same float ("0.1" for 0.1f).
std::string FloatText(float value);
// The double written for a float: the value of its shortest text, so the JSON
// shows 0.1 rather than 0.10000000149011612. Infinities become the largest
// finite float of their sign and NaN becomes 0.
double FloatForJson(float value);
// A read double as a float: clamped to the finite float range, NaN as 0.
float FloatFromJson(double value);

// Deepest nesting of arrays and objects ParseJson accepts; the game's own
// files nest a few levels.
inline constexpr std::size_t JsonMaxDepth = 512;

// Parses JSON text in time linear in its size; never throws. Deeper nesting
// than JsonMaxDepth is an error. A repeated member name keeps its first place
// and its last value.
ParseResult<Json> ParseJson(std::string_view text);
// Whether ParseJson(text) succeeds. Builds no document, except for a text the
// fast reader gives up on (see JsonReader.h), which ParseJson decides.
bool IsJson(std::string_view text);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
}  // namespace detail

// A number as a document holds it: a whole number that fits 64 bits
// (unsigned when not negative), or else a double.
struct JsonNumber {
    enum Kind { Unsigned, Integer, Float } kind = Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0;
    double AsDouble() const { return kind == Unsigned ? static_cast<double>(u) : kind == Integer ? static_cast<double>(i) : d; }
};

// A whole number of T's range: an integer, or a float with no fraction;
// nothing for anything else.
template <class T>
std::optional<T> WholeNumber(const JsonNumber& n) {
    using Limits = std::numeric_limits<T>;
    if (n.kind == JsonNumber::Unsigned) {
        if (n.u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(n.u);
    } else if (n.kind == JsonNumber::Integer) {
        const std::int64_t i = n.i;
        if (Limits::is_signed ? (i >= static_cast<std::int64_t>(Limits::min()) && i <= static_cast<std::int64_t>(Limits::max()))
                              : (i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(Limits::max())))
            return static_cast<T>(i);
    } else {
        const double d = n.d;
        const double end = std::ldexp(1.0, Limits::digits);  // one past the largest value
        if (d == std::trunc(d) && d >= (Limits::is_signed ? -end : 0.0) && d < end) return static_cast<T>(d);
    }
    return std::nullopt;
}
template <class T>
std::optional<T> WholeNumber(const Json& json) {
    if (json.is_number_unsigned()) return WholeNumber<T>(JsonNumber{JsonNumber::Unsigned, json.get<std::uint64_t>()});
    if (json.is_number_integer()) return WholeNumber<T>(JsonNumber{JsonNumber::Integer, 0, json.get<std::int64_t>()});
    if (json.is_number_float()) return WholeNumber<T>(JsonNumber{JsonNumber::Float, 0, 0, json.get<double>()});
    return std::nullopt;
}

// WholeNumber, or a nlohmann::json::exception naming the value.
template <class T>
T JsonInteger(const Json& json) {
    if (auto n = WholeNumber<T>(json)) return *n;
    if (!json.is_number()) throw Json::type_error::create(302, "integer expected, found " + std::string(json.type_name()), &json);
    throw Json::out_of_range::create(406, "whole number in range expected, found " + json.dump(), &json);
}

// Converts one value by the rules above; other types go through their
// to_json / from_json.
template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForJson(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJsonValue(item));
        return array;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[key] = ToJsonValue(item);
        return object;
    } else {
        return Json(value);
    }
}

// Reads one value; throws nlohmann::json::exception on a type mismatch
// (FromJsonText turns that into an error result).
template <class T>
void FromJsonValue(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) throw Json::type_error::create(302, "number expected, found " + std::string(json.type_name()), &json);
        out = FloatFromJson(json.get<double>());
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) throw Json::type_error::create(302, "integer expected, found " + std::string(json.type_name()), &json);
        out = static_cast<T>(JsonInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        out = JsonInteger<T>(json);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) throw Json::type_error::create(302, "array expected, found " + std::string(json.type_name()), &json);
        T items;
        items.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJsonValue(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!json.is_object()) throw Json::type_error::create(302, "object expected, found " + std::string(json.type_name()), &json);
        T items;
        for (const auto& [key, element] : json.items()) {
            typename T::mapped_type item{};
            FromJsonValue(element, item);
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    } else {
        json.get_to(out);
    }
}

// One member of a record: written under its name; read only when present.
template <class T>
void JsonWrite(Json& object, const char* name, const T& value) {
    object[name] = ToJsonValue(value);
}
template <class T>
void JsonRead(const Json& object, const char* name, T& value) {
    auto it = object.find(name);
    if (it != object.end()) FromJsonValue(*it, value);
}
// JsonRead for members read in turn: `next` is where the member after the
// last one found sits. Files usually list members in the order they are
// read, so the name is compared there first, and looked up only when it is
// not there: reading a record stays linear in its members. (Names are unique
// in an object, so this finds what JsonRead finds.) The name comes as a view
// of its literal: a compare with a member of another length stops at the
// lengths, with no strlen.
template <class T>
void JsonReadNext(const Json& object, std::size_t& next, std::string_view name, T& value) {
    // The members as the plain list under the object (indexed by place).
    const auto& members = static_cast<const Json::object_t::Container&>(object.get_ref<const Json::object_t&>());
    std::size_t at = next;
    if (at >= members.size() || std::string_view(members[at].first) != name) {
        auto it = std::find_if(members.begin(), members.end(),
                               [name](const auto& m) { return std::string_view(m.first) == name; });
        if (it == members.end()) return;
        at = static_cast<std::size_t>(it - members.begin());
    }
    next = at + 1;
    FromJsonValue(members[at].second, value);
}

// Reads JSON text a value at a time, straight into the caller's own
// structures (ReadJsonValue), by the grammar and limits of ParseJson's fast
// reader (JsonReader.h). Any fault (a syntax error, or anything that reader
// leaves to the slow path: a byte-order mark, nesting past JsonMaxDepth, a
// number out of double range) makes every later call fail, and the caller
// goes back to the document. Objects and arrays are walked as
//
//     if (!in.Open('{')) return false;
//     for (bool first = true; in.More(first, '}');) { in.Name(name); ... read the value ... }
//     return in.Ok();
class JsonCursor {
public:
    explicit JsonCursor(std::string_view text);

    bool Ok() const { return ok_; }
    // The first byte of the next value ('{', '[', '"', 't', 'f', 'n', '-' or a
    // digit), whitespace skipped; 0 at the end or after a fault.
    // (Peek, More and the whitespace skip run for every token of every record
    // a start reads: they are inline.)
    char Peek() {
        SkipSpace();
        return ok_ && p_ != end_ ? *p_ : '\0';
    }
    // Enters the object or array that starts with `open` ('{' or '[').
    bool Open(char open);
    // True while another member or element follows; false at the container's
    // `close` (consumed) or at a fault.
    bool More(bool& first, char close) {
        if (!ok_) return false;
        SkipSpace();
        if (p_ == end_) return Fail();
        const bool wasFirst = first;
        first = false;
        if (*p_ == close) {
            ++p_;
            --depth_;
            return false;
        }
        if (wasFirst) return true;
        if (*p_ != ',') return Fail();
        ++p_;
        return true;
    }
    // A member's name and its ':'. The name stays valid until the next call.
    bool Name(std::string_view& name);
    // A string value into `out` (replaced).
    bool ReadString(std::string& out);
    // A string value, valid until the next call.
    bool ReadStringView(std::string_view& out);
    // A number, true, false or null, typed as the document would type it.
    bool ReadScalar(Json& out);
    // A number (the next value must be one), as the document would hold it.
    bool ReadNumber(JsonNumber& out);
    // Any value, built as the document would hold it.
    bool ReadTree(Json& out);
    // Any value, checked and passed over.
    bool Skip();
    // Nothing but whitespace is left, every container closed.
    bool AtEnd();

private:
    bool Fail() { return ok_ = false; }
    void SkipSpace() {
        const char* p = p_;
        while (p != end_ && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
        p_ = p;
    }

    const char* p_;
    const char* end_;
    std::size_t depth_ = 0;  // containers open around the next value
    bool ok_ = true;
    std::string decoded_;  // the last string with escapes or non-ASCII bytes
};

namespace detail {
// FromJsonValue of a number into a float, a whole number or an enum; false
// where it would throw.
template <class T>
bool NumberInto(const JsonNumber& number, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        out = FloatFromJson(number.AsDouble());
        return true;
    } else {
        using Whole = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (std::is_enum_v<T> && number.kind == JsonNumber::Float) return false;
        const std::optional<Whole> whole = WholeNumber<Whole>(number);
        if (!whole) return false;
        out = static_cast<T>(*whole);
        return true;
    }
}

// FromJsonValue that reports a type mismatch as false.
template <class T>
bool TryFromJsonValue(const Json& json, T& out) {
    try {
        FromJsonValue(json, out);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
}  // namespace detail

// Reads the next value into `out` as FromJsonValue would convert its document
// (records through the read_json their OMBRELUX_JSON_RECORD defines; other
// types with a from_json of their own through the value's document). False
// when it gives up: a fault, a value FromJsonValue would refuse, or a name
// repeated in an object (which the document resolves its own way); `out` is
// then partly written and the caller starts again from the document.
template <class T>
bool ReadJsonValue(JsonCursor& in, T& out) {
    // A value of the wrong kind for a string, an array or an object is one
    // FromJsonValue refuses: given up at once.
    const char next = in.Peek();
    if constexpr (requires { read_json(in, out, std::type_identity<T>{}); }) {
        // The tag takes only T's own read_json, never a base class's.
        return next == '{' && read_json(in, out, std::type_identity<T>{});
    } else if constexpr (std::is_same_v<T, std::string>) {
        return next == '"' && in.ReadString(out);
    } else if constexpr (detail::IsVector<T>::value) {
        if (next != '[') return false;
        T items;
        in.Open('[');
        for (bool first = true; in.More(first, ']');) {
            typename T::value_type item{};
            if (!ReadJsonValue(in, item)) return false;
            items.push_back(std::move(item));
        }
        if (!in.Ok()) return false;
        out = std::move(items);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (next != '{') return false;
        T items;
        in.Open('{');
        std::string_view name;
        for (bool first = true; in.More(first, '}');) {
            if (!in.Name(name)) return false;
            std::string key(name);
            typename T::mapped_type item{};
            if (!ReadJsonValue(in, item) || !items.emplace(std::move(key), std::move(item)).second) return false;
        }
        if (!in.Ok()) return false;
        out = std::move(items);
        return true;
    } else {
        // A number for a float, a whole number or an enum is converted as
        // FromJsonValue converts its document's value, without the value.
        if constexpr (std::is_same_v<T, float> || std::is_enum_v<T> ||
                      (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            if (next == '-' || (next >= '0' && next <= '9')) {
                JsonNumber number;
                return in.ReadNumber(number) && detail::NumberInto(number, out);
            }
        }
        Json value;
        // A scalar's document allocates nothing; anything else is built as
        // the document would hold it and converted as FromJsonValue converts it.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (next == '{' || next == '[' || next == '"') return false;
            return in.ReadScalar(value) && detail::TryFromJsonValue(value, out);
        }
        return in.ReadTree(value) && detail::TryFromJsonValue(value, out);
    }
}

// A record's members read in the file's order; `read(i)` reads the value of
// names[i]. Names are compared where the last one found ended first (files
// list members in their declared order). Unknown members are passed over; a
// repeated one gives up.
template <std::size_t N, class ReadMember>
bool ReadJsonRecord(JsonCursor& in, const std::string_view (&names)[N], ReadMember&& read) {
    if (!in.Open('{')) return false;
    bool seen[N] = {};
    std::size_t next = 0;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        std::size_t at = next;
        if (at >= N || names[at] != name) at = static_cast<std::size_t>(std::find(names, names + N, name) - names);
        if (at == N) {
            if (!in.Skip()) return false;
            continue;
        }
        if (seen[at]) return false;
        seen[at] = true;
        next = at + 1;
        if (!read(at)) return false;
    }
    return in.Ok();
}

// The whole text read straight into a T, or nothing when ReadJsonValue gives
// up (FromJsonText then decides from the document).
template <class T>
std::optional<T> ReadJsonText(std::string_view text) {
    JsonCursor in(text);
    T value{};
    if (!ReadJsonValue(in, value) || !in.AtEnd()) return std::nullopt;
    return value;
}

// Compact JSON text of a value.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJsonValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses and converts; a syntax or type error gives an error result.
template <class T>
ParseResult<T> FromJsonText(std::string_view text) {
    if (auto direct = ReadJsonText<T>(text)) return ParseResult<T>(std::move(*direct));
    auto parsed = ParseJson(text);
    if (!parsed) return ParseResult<T>::Failure(parsed.Error());
    try {
        T value{};
        FromJsonValue(parsed.Value(), value);
        return ParseResult<T>(std::move(value));
    } catch (const nlohmann::json::exception& e) {
        return ParseResult<T>::Failure(e.what());
    }
}

}  // namespace engine

#define OMBRELUX_JSON_WRITE_MEMBER(member) ::engine::JsonWrite(json, #member, value.member);
#define OMBRELUX_JSON_READ_MEMBER(member) \
    ::engine::JsonReadNext(json, next, std::string_view(#member), value.member);
#define OMBRELUX_JSON_MEMBER_NAME(member) std::string_view(#member),
#define OMBRELUX_JSON_READ_MEMBER_AT(member) \
    if (at == i++) return ::engine::ReadJsonValue(in, value.member);

// Defines read_json for a type that writes its own to_json / from_json:
// reads the members named (public members of Type) straight from text as its
// from_json reads them, one JsonRead each. Placed after the type, in its
// header, so every reader of the type sees it.
#define OMBRELUX_JSON_READER(Type, ...)                                                              \
    [[maybe_unused]] inline bool read_json(::engine::JsonCursor& in, Type& value,                   \
                                           std::type_identity<Type>) {                              \
        static constexpr std::string_view names[] = {                                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(OMBRELUX_JSON_MEMBER_NAME, __VA_ARGS__))};      \
        return ::engine::ReadJsonRecord(in, names, [&](std::size_t at) {                             \
            std::size_t i = 0;                                                                       \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(OMBRELUX_JSON_READ_MEMBER_AT, __VA_ARGS__))     \
            return false;                                                                            \
        });                                                                                          \
    }

// Defines to_json / from_json for a record, members in the order given, and
// read_json, which reads it straight from text (ReadJsonValue).
#define OMBRELUX_JSON_RECORD(Type, ...)                                                              \
    [[maybe_unused]] inline void to_json(::engine::Json& json, const Type& value) {                  \
        json = ::engine::Json::object();                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(OMBRELUX_JSON_WRITE_MEMBER, __VA_ARGS__))           \
    }                                                                                                \
    [[maybe_unused]] inline void from_json(const ::engine::Json& json, Type& value) {                \
        if (!json.is_object())                                                                       \
            throw ::engine::Json::type_error::create(302, "object expected for " #Type ", found " +  \
                                                              std::string(json.type_name()), &json); \
        [[maybe_unused]] std::size_t next = 0;                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(OMBRELUX_JSON_READ_MEMBER, __VA_ARGS__))            \
    }                                                                                                \
    OMBRELUX_JSON_READER(Type, __VA_ARGS__)
