#pragma once
// Splits a text with rich-text tags into styled pieces for drawing. Tags
// understood: <color=NAME|#RGB|#RRGGBB|#RRGGBBAA> (also <#RRGGBB>) ... </color>,
// <size=N|N%|+N|-N|Nem> ... </size>, <b> </b>, <i> </i>, <align=left|center|right>,
// <line-height=N|N%|Nem>, <br>, and inline sprites <sprite=N> and
// <sprite name=NAME>. Spaces around '=' and quotes around values are allowed.
// Other tags are hidden, as the text component counts them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichStyle {
    Color color;
    float size = 36;  // canvas pixels
    bool bold = false;
    bool italic = false;
};

struct RichLineHeight {
    enum class Unit { Natural, Pixels, Em, Percent };
    Unit unit = Unit::Natural;
    float value = 0;
};

struct RichPiece {
    enum class Kind { Text, Sprite, LineBreak };
    enum class Align { Unset, Left, Center, Right };
    Kind kind = Kind::Text;
    std::string text;      // Text: UTF-8 without tags; Sprite: the sprite's name (may be empty)
    int spriteIndex = -1;  // Sprite: <sprite=N>
    RichStyle style;
    RichLineHeight lineHeight;  // LineBreak: the line height in effect at the break
    Align align = Align::Unset; // the alignment in effect at this piece
};

class RichText {
public:
    static std::vector<RichPiece> Parse(std::string_view text, bool richText, Color baseColor, float baseSize);
    // Colour names (red, yellow, ...) and hex forms; false when not understood.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
