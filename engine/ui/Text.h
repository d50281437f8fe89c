#pragma once
// A text drawn in its rectangle. The text is kept exactly as written, rich
// text tags (<color=...>, <sprite name=...>, <sprite=1>) included; the
// renderer interprets them when richText is on.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

    Text() { raycastTarget = false; }
    // Length of the rich-text tag starting at text[i] ('<' then a letter, '/'
    // or '#', up to the next '>'), or 0 if there is none.
    static size_t TagLength(std::string_view text, size_t i);
    Kind kind() const override { return Kind::Text; }

    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_.assign(t.data(), t.size()); }

    float fontSize = 36;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;

    // The text without its tags (what a reader sees; inline sprites count as one
    // character each and appear as U+FFFC).
    std::string VisibleText() const;
    // Number of visible characters (UTF-8 code points outside tags; an inline sprite counts one).
    static int VisibleLength(std::string_view text, bool richText = true);
    // The first `count` visible characters of `text`; tags are kept up to the next hidden character.
    static void VisiblePrefix(std::string_view text, int count, bool richText, std::string& out);

private:
    std::string text_;
};

}  // namespace engine
