/*
 * Turns tagged text into a flat list of pieces in one pass from left to right. Opening and closing
 * tags produce no piece themselves but change running state: stacks for colour and size, counters
 * for bold and italic, and single values for alignment and line height. Text, sprites and breaks
 * are stamped with that state when they are added, so later tags do not alter them.
 * Text::TagLength decides what counts as a tag, and a value that cannot be read falls back to a
 * default instead of stopping the parse.
 */
#include "engine/render/RichText.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Returns a view into the same characters, so the caller's text must outlive it. The casts are
// needed because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes and keeps spaces inside them. A lone quote stays, as the
// length test stops it from matching itself.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// True only if the whole string is a number, so "12px" fails. The output may have been written
// even then, so callers read it only after success.
bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    // std::from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Value of `key=value` among space-separated attributes ("name=coin").
std::string_view Attribute(std::string_view body, std::string_view key) {
    size_t at = 0;
    // Keeps searching after a hit that is not an attribute, such as the key inside a longer word
    // or without '=' after it.
    while ((at = body.find(key, at)) != std::string_view::npos) {
        size_t eq = at + key.size();
        while (eq < body.size() && body[eq] == ' ') ++eq;
        // Requires a word start, so "name" is not found inside "filename=x".
        bool startOk = at == 0 || body[at - 1] == ' ';
        if (startOk && eq < body.size() && body[eq] == '=') {
            size_t v = eq + 1;
            while (v < body.size() && body[v] == ' ') ++v;
            size_t end = v;
            // A quoted value may contain spaces: name="big coin" gives big coin. Without the
            // closing quote it takes the rest of the tag.
            if (end < body.size() && (body[end] == '"' || body[end] == '\'')) {
                size_t close = body.find(body[end], end + 1);
                return close == std::string_view::npos ? body.substr(end + 1) : body.substr(end + 1, close - end - 1);
            }
            while (end < body.size() && body[end] != ' ') ++end;
            return body.substr(v, end - v);
        }
        at += key.size();
    }
    // A missing attribute and one with an empty value look the same to the caller.
    return {};
}

}  // namespace

// Leaves the output unchanged when it returns false.
bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view h = value.substr(1);
        int n = static_cast<int>(h.size());
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        for (char c : h)
            if (HexDigit(c) < 0) return false;
        // Alpha starts at 1 and stays there for the forms with 3 or 6 digits.
        float ch[4] = {1, 1, 1, 1};
        if (n <= 4) {
            // Multiplying by 17 doubles the digit: 8 becomes 0x88 = 136, or about 0.53.
            for (int i = 0; i < n; ++i) ch[i] = HexDigit(h[i]) * 17 / 255.0f;
        } else {
            for (int i = 0; i < n / 2; ++i) ch[i] = (HexDigit(h[2 * i]) * 16 + HexDigit(h[2 * i + 1])) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},          {"blue", {0, 0, 1, 1}},        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},      {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},          {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    std::string lower = Lower(value);
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

// With richText off, tags stay in the text as written, but newlines still become breaks. Empty
// text gives no pieces.
std::vector<RichPiece> RichText::Parse(std::string_view text, bool richText, Color baseColor, float baseSize) {
    std::vector<RichPiece> out;
    RichStyle base{baseColor, baseSize, false, false};
    // Stacks let a closing tag return to the enclosing value, not straight to the base.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    RichLineHeight lineHeight;
    RichPiece::Align align = RichPiece::Align::Unset;

    // The style in force now: the innermost colour and size, or the base where no tag is open.
    auto style = [&] {
        RichStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    };
    auto addText = [&](std::string_view piece) {
        RichStyle s = style();
        // Extends the last piece if nothing visible changed, so "a<b></b>b" yields one piece "ab".
        // A sprite or break in between starts a new one.
        if (!out.empty() && out.back().kind == RichPiece::Kind::Text && out.back().align == align &&
            out.back().style.color == s.color && out.back().style.size == s.size && out.back().style.bold == s.bold &&
            out.back().style.italic == s.italic) {
            out.back().text.append(piece.data(), piece.size());
            return;
        }
        RichPiece p;
        p.text.assign(piece.data(), piece.size());
        p.style = s;
        p.align = align;
        out.push_back(std::move(p));
    };
    auto addBreak = [&] {
        RichPiece p;
        p.kind = RichPiece::Kind::LineBreak;
        p.style = style();
        // Stores the line height at this moment, so a later tag affects only later breaks.
        p.lineHeight = lineHeight;
        p.align = align;
        out.push_back(std::move(p));
    };

    size_t i = 0;
    while (i < text.size()) {
        size_t tagLen = richText ? Text::TagLength(text, i) : 0;
        if (!tagLen) {
            // Runs to the next newline or real tag; a '<' that opens no tag stays text. The
            // position moves on each round, since a newline at the start is consumed below.
            size_t next = i;
            while (next < text.size() && text[next] != '\n' && !(richText && Text::TagLength(text, next))) ++next;
            if (next > i) addText(text.substr(i, next - i));
            if (next < text.size() && text[next] == '\n') {
                addBreak();
                ++next;
            }
            i = next;
            continue;
        }
        // Drops both angle brackets, which the tag length includes.
        std::string_view body = Trim(text.substr(i + 1, tagLen - 2));
        i += tagLen;
        bool closing = !body.empty() && body.front() == '/';
        if (closing) body = Trim(body.substr(1));
        // The name ends at '=' or a space: "size = 20" splits into "size" and "= 20", while
        // "sprite name=coin" leaves the value empty and the attribute in the rest.
        size_t nameEnd = 0;
        while (nameEnd < body.size() && body[nameEnd] != '=' && body[nameEnd] != ' ') ++nameEnd;
        std::string name = Lower(body.substr(0, nameEnd));
        std::string_view rest = Trim(body.substr(nameEnd));
        std::string_view value;
        if (!rest.empty() && rest.front() == '=') value = Unquote(rest.substr(1));

        // In the short form the whole body is the colour. It goes on the same stack, so </color>
        // ends it.
        if (!closing && !name.empty() && name.front() == '#') {
            Color c;
            if (ParseColor(body, c)) colors.push_back(c);
        } else if (name == "color") {
            if (closing) {
                // A closing tag with nothing open is ignored.
                if (!colors.empty()) colors.pop_back();
            } else {
                Color c;
                if (ParseColor(value, c)) colors.push_back(c);
                else colors.push_back(style().color);  // keeps </color> balanced
            }
        } else if (name == "size") {
            if (closing) {
                if (!sizes.empty()) sizes.pop_back();
            } else {
                // Percent and em refer to the base size, a signed number to the enclosing size.
                // With base 36, 50% is 18 and 1.5em is 54; +4 inside size 20 is 24. Suffixes are
                // tested first, so "+50%" is a percentage and not a step.
                float current = style().size;
                float v = 0;
                std::string_view s = Trim(value);
                float next = current;
                if (!s.empty() && s.back() == '%' && ParseFloat(s.substr(0, s.size() - 1), v)) next = base.size * v / 100;
                else if (s.size() > 2 && s.substr(s.size() - 2) == "em" && ParseFloat(s.substr(0, s.size() - 2), v))
                    next = base.size * v;
                else if (!s.empty() && (s.front() == '+' || s.front() == '-') && ParseFloat(s, v)) next = current + v;
                else if (ParseFloat(s, v)) next = v;
                // Pushed even if the value was unreadable, then with the current size, so that
                // </size> stays balanced. The size never falls below 1.
                sizes.push_back(std::max(next, 1.0f));
            }
        } else if (name == "b") {
            // Counting keeps text bold until the outermost </b>. Stopping at 0 prevents a stray
            // </b> from cancelling a later <b>.
            bold = closing ? std::max(0, bold - 1) : bold + 1;
        } else if (name == "i") {
            italic = closing ? std::max(0, italic - 1) : italic + 1;
        } else if (name == "align") {
            std::string a = Lower(value);
            // Alignment is not nested: closing returns to unset whatever came before, and an
            // unknown word means left.
            if (closing) align = RichPiece::Align::Unset;
            else if (a == "center") align = RichPiece::Align::Center;
            else if (a == "right") align = RichPiece::Align::Right;
            else align = RichPiece::Align::Left;
        } else if (name == "line-height") {
            float v = 0;
            std::string_view s = Trim(value);
            // Starts as natural height, which remains if the value is unreadable. The number keeps
            // its unit here: "120%" is stored as 120 percent, not as pixels.
            RichLineHeight lh;
            if (closing) lh = {};
            else if (!s.empty() && s.back() == '%' && ParseFloat(s.substr(0, s.size() - 1), v)) lh = {RichLineHeight::Unit::Percent, v};
            else if (s.size() > 2 && s.substr(s.size() - 2) == "em" && ParseFloat(s.substr(0, s.size() - 2), v))
                lh = {RichLineHeight::Unit::Em, v};
            else if (ParseFloat(s, v)) lh = {RichLineHeight::Unit::Pixels, v};
            lineHeight = lh;
        } else if (name == "br" && !closing) {
            addBreak();
        } else if (name == "sprite" && !closing) {
            RichPiece p;
            p.kind = RichPiece::Kind::Sprite;
            p.style = style();
            p.align = align;
            if (!value.empty()) {
                int n = -1;
                auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                // Must be a number to its end, so <sprite=3> sets the index, while <sprite=3d> is
                // taken as a name.
                if (ec == std::errc() && ptr == value.data() + value.size()) p.spriteIndex = n;
                else p.text = std::string(value);
            }
            // Read after the direct value, so a name attribute replaces a name given there.
            std::string_view named = Attribute(rest, "name");
            if (!named.empty()) p.text = std::string(named);
            std::string_view index = Attribute(rest, "index");
            if (!index.empty()) {
                int n = -1;
                auto [ptr, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
                if (ec == std::errc()) p.spriteIndex = n;
            }
            out.push_back(std::move(p));
        }
        // Any other tag is hidden.
    }
    return out;
}

}  // namespace engine
