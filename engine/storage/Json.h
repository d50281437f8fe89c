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

// A whole number of T's range: an integer, or a float with no fraction;
// nothing for anything else.
template <class T>
std::optional<T> WholeNumber(const Json& json) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(u);
    } else if (json.is_number_integer()) {
        const auto i = json.get<std::int64_t>();
        if (Limits::is_signed ? (i >= static_cast<std::int64_t>(Limits::min()) && i <= static_cast<std::int64_t>(Limits::max()))
                              : (i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(Limits::max())))
            return static_cast<T>(i);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        const double end = std::ldexp(1.0, Limits::digits);  // one past the largest value
        if (d == std::trunc(d) && d >= (Limits::is_signed ? -end : 0.0) && d < end) return static_cast<T>(d);
    }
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
// in an object, so this finds what JsonRead finds.)
template <class T>
void JsonReadNext(const Json& object, std::size_t& next, const char* name, T& value) {
    // The members as the plain list under the object (indexed by place).
    const auto& members = static_cast<const Json::object_t::Container&>(object.get_ref<const Json::object_t&>());
    std::size_t at = next;
    if (at >= members.size() || members[at].first != name) {
        auto it = std::find_if(members.begin(), members.end(), [name](const auto& m) { return m.first == name; });
        if (it == members.end()) return;
        at = static_cast<std::size_t>(it - members.begin());
    }
    next = at + 1;
    FromJsonValue(members[at].second, value);
}

// Compact JSON text of a value.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJsonValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses and converts; a syntax or type error gives an error result.
template <class T>
ParseResult<T> FromJsonText(std::string_view text) {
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
#define OMBRELUX_JSON_READ_MEMBER(member) ::engine::JsonReadNext(json, next, #member, value.member);

// Defines to_json / from_json for a record, members in the order given.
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
    }
