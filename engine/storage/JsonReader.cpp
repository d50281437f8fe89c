#include "engine/storage/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

using Member = std::pair<std::string, Json>;

// Byte classes, looked up in one step in the loops that run over most of a
// text (indentation, and the plain runs of strings).
struct ByteClasses {
    bool space[256] = {};  // JSON whitespace
    bool plain[256] = {};  // a string byte that needs no second look
    constexpr ByteClasses() {
        for (unsigned char c : {' ', '\n', '\r', '\t'}) space[c] = true;
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr ByteClasses kBytes;

// The end of the plain run of string bytes from p: the first quote,
// backslash, control or non-ASCII byte, or `end`. Sixteen bytes a step where
// SSE2 is there (every x86-64): as signed bytes, "below 0x20" takes in the
// controls and every byte from 0x80 up in one compare.
const char* PlainRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), _mm_cmplt_epi8(v, space));
        if (const int mask = _mm_movemask_epi8(stop)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p != end && kBytes.plain[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

constexpr bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// 10^0 to 10^15, each exactly a double.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? from `at` (moved past it):
// a whole number is an unsigned integer (or a signed one when negative)
// while it fits, else a double, as nlohmann reads it. The digits are summed
// as they are passed (the cursor a local, kept in a register): from_chars
// takes long over the short numbers files are full of.
bool ScanNumber(const char*& at, const char* end, JsonNumber& n) {
    const char* const begin = at;
    const char* p = at;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    if (p == end || !IsDigit(*p)) return false;
    std::uint64_t v = 0;  // every digit, the fraction's too (used only while it cannot wrap)
    if (*p == '0') ++p;
    else
        do v = v * 10 + static_cast<std::uint64_t>(*p++ - '0');
        while (p != end && IsDigit(*p));
    const char* pointAt = nullptr;
    if (p != end && *p == '.') {
        pointAt = p++;
        if (p == end || !IsDigit(*p)) return false;
        do v = v * 10 + static_cast<std::uint64_t>(*p++ - '0');
        while (p != end && IsDigit(*p));
    }
    bool exponent = false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        exponent = true;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !IsDigit(*p)) return false;
        while (p != end && IsDigit(*p)) ++p;
    }
    at = p;
    if (!pointAt && !exponent) {
        // Up to 19 digits always fit in 64 bits.
        if (p - digits <= 19) {
            if (!negative) {
                n = {JsonNumber::Unsigned, v};
                return true;
            }
            // -2^63 is the most negative; below it, a double (as from_chars would refuse it).
            if (v <= std::uint64_t{1} << 63) {
                n = {JsonNumber::Integer, 0, static_cast<std::int64_t>(0 - v)};
                return true;
            }
        } else if (negative) {
            std::int64_t i = 0;
            if (auto r = std::from_chars(begin, p, i); r.ec == std::errc() && r.ptr == p) {
                n = {JsonNumber::Integer, 0, i};
                return true;
            }
        } else {
            std::uint64_t u = 0;
            if (auto r = std::from_chars(begin, p, u); r.ec == std::errc() && r.ptr == p) {
                n = {JsonNumber::Unsigned, u};
                return true;
            }
        }
    }
    // A short decimal with no exponent (most fractions in files: 0.25, 3.0):
    // its digits as a whole number below 10^15 (exact as a double) over a
    // power of ten up to 10^15 (exact too) give, by one correctly rounded
    // division, the nearest double, which is what from_chars finds (at a
    // fraction of its cost).
    if (pointAt && !exponent && p - digits <= 16) {  // at most 15 digits and the point
        const double value = static_cast<double>(v) / kExactPowersOfTen[p - pointAt - 1];
        n = {JsonNumber::Float, 0, 0, negative ? -value : value};
        return true;
    }
    // Out of double range (overflow, or underflow to zero) goes to the
    // slow path, which rounds or rejects it its own way.
    double d = 0;
    auto r = std::from_chars(begin, p, d);
    if (r.ec != std::errc() || r.ptr != p || !std::isfinite(d)) return false;
    n = {JsonNumber::Float, 0, 0, d};
    return true;
}

// kBuild false: the same grammar and the same limits, but nothing is built
// (the values it is handed stay as they are), for a syntax check.
template <bool kBuild>
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
    Reader(const char* p, const char* end) : p_(p), end_(end) {}
    const char* At() const { return p_; }

    bool Document(Json& out) {
        // A byte-order mark (which nlohmann skips) is left to the slow path.
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    // The cursor reads values one at a time through the same grammar.
    friend class engine::JsonCursor;

    void SkipSpace() {
        const char* p = p_;
        while (p != end_ && kBytes.space[static_cast<unsigned char>(*p)]) ++p;
        p_ = p;
    }
    bool Literal(const char* word, std::size_t length) {
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
        p_ += length;
        return true;
    }

    // `depth`: the containers open around this value.
    bool Value(Json& out, std::size_t depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                if constexpr (kBuild) out = Json(std::move(s));
                return true;
            }
            case 't': return Put(out, true) && Literal("true", 4);
            case 'f': return Put(out, false) && Literal("false", 5);
            case 'n': return Put(out, nullptr) && Literal("null", 4);
            default: return Number(out);
        }
    }

    template <class V>
    static bool Put([[maybe_unused]] Json& out, [[maybe_unused]] V&& value) {
        if constexpr (kBuild) out = Json(std::forward<V>(value));
        return true;
    }

    bool Array(Json& out, std::size_t depth) {
        if (depth > JsonMaxDepth) return false;
        ++p_;  // '['
        if constexpr (!kBuild) {
            SkipSpace();
            if (p_ != end_ && *p_ == ']') {
                ++p_;
                return true;
            }
            for (bool more = true; more;)
                if (!Value(out, depth) || !Separator(']', more)) return false;
            return true;
        }
        out = Json(Json::value_t::array);  // not Json::array(): that goes through an initializer list
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        // Most arrays in the game's files are short (positions, sizes,
        // colours): room for four at once spares them the first regrowths.
        items.reserve(4);
        for (bool more = true; more;) {
            items.emplace_back();
            if (!Value(items.back(), depth) || !Separator(']', more)) return false;
        }
        return true;
    }

    // After an element or a member: a ',' (more follow) or the `close` of the
    // container; false for anything else.
    bool Separator(char close, bool& more) {
        SkipSpace();
        if (p_ == end_ || (*p_ != ',' && *p_ != close)) return false;
        more = *p_++ == ',';
        return true;
    }

    // The members are gathered in a list of movable pairs (one per open
    // depth, kept for the next object there) and moved into the object at its
    // end: the object's own list holds const names, so growing it in place
    // would copy every member read so far.
    bool Object(Json& out, std::size_t depth) {
        if (depth > JsonMaxDepth) return false;
        ++p_;  // '{'
        if constexpr (!kBuild) {
            SkipSpace();
            if (p_ != end_ && *p_ == '}') {
                ++p_;
                return true;
            }
            std::string name;
            for (bool more = true; more;) {
                SkipSpace();
                if (p_ == end_ || *p_ != '"' || !String(name)) return false;
                SkipSpace();
                if (p_ == end_ || *p_ != ':') return false;
                ++p_;
                if (!Value(out, depth) || !Separator('}', more)) return false;
            }
            return true;
        }
        if (levels_.size() < depth) levels_.resize(depth);
        // levels_ may grow while a member's value is read: index it afresh.
        const std::size_t level = depth - 1;
        levels_[level].clear();
        // A repeated name is found by a scan while the object is small and
        // through an index past that, so reading stays linear in its size.
        constexpr std::size_t kScanLimit = 8;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = Json(Json::value_t::object);
            return true;
        }
        for (bool more = true; more;) {
            SkipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            auto& members = levels_[level];
            if (!index && members.size() >= kScanLimit) {
                index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                for (std::size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
            }
            std::size_t found = members.size();
            if (index) {
                if (auto it = index->find(name); it != index->end()) found = it->second;
            } else {
                for (std::size_t i = 0; i < members.size(); ++i)
                    if (members[i].first == name) found = i;
            }
            if (found == members.size()) {
                if (index) index->emplace(name, found);
                members.emplace_back(std::move(name), Json());
                // The element stays where it is while its value is read: only
                // deeper levels are touched (and levels_ moving its lists
                // keeps their elements in place).
                if (!Value(members.back().second, depth)) return false;
            } else {
                // A repeated name keeps its first place and takes the last value.
                Json value;
                if (!Value(value, depth)) return false;
                levels_[level][found].second = std::move(value);
            }
            if (!Separator('}', more)) return false;
        }
        auto& members = levels_[level];
        out = Json(Json::value_t::object);
        auto& object = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
        object.reserve(members.size());
        for (auto& [name, value] : members) object.emplace_back(std::move(name), std::move(value));
        members.clear();
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool Hex4(unsigned& code) {
        if (end_ - p_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return false;
            code = code * 16 + static_cast<unsigned>(h);
        }
        p_ += 4;
        return true;
    }
    static void Append(std::string& s, unsigned code) {
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            s += static_cast<char>(0xC0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            s += static_cast<char>(0xE0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (code >> 18));
            s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Length of the well-formed UTF-8 sequence at p_ (lead byte >= 0x80), 0 if
    // it is not one: no overlong forms, no surrogates, nothing past U+10FFFF.
    std::size_t Utf8Length() const {
        const auto at = [&](std::ptrdiff_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
        const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
        const unsigned b0 = at(0);
        if (in(b0, 0xC2, 0xDF)) return in(at(1), 0x80, 0xBF) ? 2 : 0;
        if (in(b0, 0xE0, 0xEF)) {
            const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
            return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (in(b0, 0xF0, 0xF4)) {
            const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
            return in(at(1), lo, hi) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // Well-formed UTF-8 stays in the run with the plain bytes around it, so
    // a run (most often the whole string, in the Vietnamese texts too) is
    // appended at once: one allocation, not one append per letter.
    bool String(std::string& s) {
        ++p_;  // '"'
        for (const char* run = p_;; run = p_) {
            // The run up to a quote, an escape or a control.
            for (;;) {
                p_ = PlainRunEnd(p_, end_);
                if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x80) break;
                const std::size_t n = Utf8Length();
                if (n == 0) return false;
                p_ += n;
            }
            if constexpr (kBuild) s.append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            // An escape.
            ++p_;
            if (p_ == end_) return false;
            switch (*p_++) {
                case '"': s += '"'; break;
                case '\\': s += '\\'; break;
                case '/': s += '/'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low half alone
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    if constexpr (kBuild) Append(s, code);
                    break;
                }
                default: return false;
            }
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; a whole number is an
    // unsigned integer (or a signed one when negative) while it fits, else
    // a double, as nlohmann reads it.
    bool Number([[maybe_unused]] Json& out) {
        JsonNumber n;
        if (!ReadNumber(n)) return false;
        if constexpr (kBuild) {
            if (n.kind == JsonNumber::Unsigned) out = Json(static_cast<Json::number_unsigned_t>(n.u));
            else if (n.kind == JsonNumber::Integer) out = Json(static_cast<Json::number_integer_t>(n.i));
            else out = Json(static_cast<Json::number_float_t>(n.d));
        }
        return true;
    }

    bool ReadNumber(JsonNumber& n) { return ScanNumber(p_, end_, n); }

    const char* p_;
    const char* end_;
    std::vector<std::vector<Member>> levels_;
};

}  // namespace

bool ReadJsonFast(std::string_view text, Json& out) { return Reader<true>(text).Document(out); }

bool ScanJsonFast(std::string_view text) {
    Json nothing;
    return Reader<false>(text).Document(nothing);
}

}  // namespace engine::detail

namespace engine {

using detail::PlainRunEnd;
using detail::Reader;

JsonCursor::JsonCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {
    // A byte-order mark is left to the document, as the fast reader leaves it.
    if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) ok_ = false;
}

bool JsonCursor::Open(char open) {
    if (Peek() != open || depth_ + 1 > JsonMaxDepth) return Fail();
    ++p_;
    ++depth_;
    return true;
}

bool JsonCursor::Name(std::string_view& name) {
    if (!ReadStringView(name)) return false;
    SkipSpace();
    if (p_ == end_ || *p_ != ':') return Fail();
    ++p_;
    return true;
}

bool JsonCursor::ReadStringView(std::string_view& out) {
    if (Peek() != '"') return Fail();
    // Most strings are plain ASCII: taken where they stand in the text.
    const char* begin = p_ + 1;
    const char* q = PlainRunEnd(begin, end_);
    if (q != end_ && *q == '"') {
        out = std::string_view(begin, static_cast<std::size_t>(q - begin));
        p_ = q + 1;
        return true;
    }
    Reader<true> reader(p_, end_);
    decoded_.clear();
    if (!reader.String(decoded_)) return Fail();
    p_ = reader.At();
    out = decoded_;
    return true;
}

bool JsonCursor::ReadString(std::string& out) {
    if (Peek() != '"') return Fail();
    Reader<true> reader(p_, end_);
    out.clear();
    if (!reader.String(out)) return Fail();
    p_ = reader.At();
    return true;
}

bool JsonCursor::ReadScalar(Json& out) {
    const char c = Peek();
    if (c == '\0' || c == '{' || c == '[' || c == '"') return Fail();
    return ReadTree(out);
}

bool JsonCursor::ReadNumber(JsonNumber& out) {
    if (!ok_) return false;
    SkipSpace();
    return detail::ScanNumber(p_, end_, out) || Fail();
}

bool JsonCursor::ReadTree(Json& out) {
    if (!ok_) return false;
    Reader<true> reader(p_, end_);
    if (!reader.Value(out, depth_)) return Fail();
    p_ = reader.At();
    return true;
}

bool JsonCursor::Skip() {
    if (!ok_) return false;
    Reader<false> reader(p_, end_);
    Json nothing;
    if (!reader.Value(nothing, depth_)) return Fail();
    p_ = reader.At();
    return true;
}

bool JsonCursor::AtEnd() {
    SkipSpace();
    return ok_ && depth_ == 0 && p_ == end_;
}

}  // namespace engine
