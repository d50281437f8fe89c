#pragma once
// Lays out and draws rich text in a window rectangle: words wrap at the
// rectangle's width, lines align as the text asks (per line where an <align>
// tag says so), inline sprites become small coin and gem icons.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

class TextPainter {
public:
    TextPainter(FontCache& fonts, Painter& painter) : fonts_(fonts), painter_(painter) {}

    struct Box {
        float x = 0, y = 0, width = 0, height = 0;  // window pixels, y down
    };

    // `scale` turns the pieces' canvas sizes into window pixels; `alpha`
    // multiplies every piece's alpha. Returns the laid-out height.
    float Draw(const std::vector<RichPiece>& pieces, const Box& box, Text::Alignment alignment, float scale,
               float alpha, bool wrap = true);
    // A plain one-line label (overlays, names).
    void Label(const std::string& text, float x, float y, float pixelSize, Color color, bool centered = false);
    float LabelWidth(const std::string& text, float pixelSize);

    // The icon of an inline sprite: a gem for index 1 or a name with "gem" or
    // "diamond" in it, a coin otherwise.
    void SpriteIcon(const RichPiece& sprite, float x, float y, float size, float alpha);

private:
    struct Item {
        bool sprite = false;
        std::string text;   // with its trailing spaces
        int trailing = 0;   // width of the trailing spaces
        RichPiece piece;
        int px = 0;
        int width = 0;
        FontCache::Metrics m;
    };
    struct Line {
        std::vector<Item> items;
        int width = 0;
        int ascent = 0, descent = 0, lineSkip = 0;
        RichPiece::Align align = RichPiece::Align::Unset;
        bool hardBreak = false;
        RichLineHeight lineHeight;
        int breakPx = 0;
    };

    FontCache& fonts_;
    Painter& painter_;
};

}  // namespace engine
