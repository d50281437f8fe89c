/*
 * Splits a string into pieces, each a whole tag or one UTF-8 character, and counts, cuts or strips
 * it by what a reader would see. Walk does the splitting for VisibleLength, VisiblePrefix and
 * VisibleText, which differ in the visitor they pass; a visitor that returns false ends the walk.
 */
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The bare "<sprite>" is 8 bytes long and does not count; "<sprite=1>", with 10, does.
bool IsSpriteTag(std::string_view tag) { return tag.size() > 8 && tag.substr(1, 6) == "sprite"; }

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // stray continuation byte: one character
}

// Calls visit(piece, isTag, visibleCount) for each character or tag.
template <class F>
void Walk(std::string_view text, bool richText, F visit) {
    size_t i = 0;
    while (i < text.size()) {
        size_t tag = richText ? Text::TagLength(text, i) : 0;
        if (tag) {
            std::string_view t = text.substr(i, tag);
            if (!visit(t, true, IsSpriteTag(t) ? 1 : 0)) return;
            i += tag;
            continue;
        }
        // Clamped so that a character cut off at the end stays inside the text: lead byte 0xE4
        // with one byte after it gives min(3, 2) = 2.
        size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (!visit(text.substr(i, n), false, 1)) return;
        i += n;
    }
}
}  // namespace

size_t Text::TagLength(std::string_view text, size_t i) {
    if (text[i] != '<') return 0;
    size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos || close == i + 1) return 0;
    char c = text[i + 1];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '#';
    if (!ok) return 0;
    // In "<b <i>" the '<' at 0 is therefore plain text, and the tag is found at 3.
    if (text.substr(i + 1, close - i - 1).find('<') != std::string_view::npos) return 0;
    return close - i + 1;
}

int Text::VisibleLength(std::string_view text, bool richText) {
    int n = 0;
    Walk(text, richText, [&](std::string_view, bool, int visible) {
        n += visible;
        return true;
    });
    return n;
}

void Text::VisiblePrefix(std::string_view text, int count, bool richText, std::string& out) {
    out.clear();
    int shown = 0;
    Walk(text, richText, [&](std::string_view piece, bool, int visible) {
        // Only a visible piece can stop the walk, so "<b>ab</b>" cut to 2 keeps its "</b>", and
        // cut to 1 gives "<b>a".
        if (visible > 0 && shown >= count) return false;
        out.append(piece.data(), piece.size());
        shown += visible;
        return true;
    });
}

std::string Text::VisibleText() const {
    std::string out;
    Walk(text_, richText, [&](std::string_view piece, bool isTag, int visible) {
        if (!isTag) out.append(piece.data(), piece.size());
        else if (visible) out += "\xEF\xBF\xBC";
        return true;
    });
    return out;
}

}  // namespace engine
