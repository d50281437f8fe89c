/*
 * Turns parsed rich-text pieces into positioned texture draws. Draw works in two passes: the first
 * cuts the pieces into words and sprites, measures them through the font cache and fills lines
 * greedily, while the second walks the finished lines and paints them from the baseline. The line
 * heights must be known before painting, since middle and lower alignment place the first line by
 * the total. Label skips this layout and draws one string as a single texture.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/PictureGenerator.h"

namespace engine {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits at spaces: each word keeps the spaces that follow it.
std::vector<std::string> Words(const std::string& text) {
    // A run of spaces stays with the word before it, so "a  b" gives "a  " and "b", and joining
    // the parts restores the text. Leading spaces become a part of their own, since the first scan
    // stops at once.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

float TextPainter::LabelWidth(const std::string& text, float pixelSize) {
    return static_cast<float>(fonts_.Width(text, FontCache::ClampSize(pixelSize), false, false));
}

void TextPainter::Label(const std::string& text, float x, float y, float pixelSize, Color color, bool centered) {
    const FontCache::Piece* p = fonts_.Get(text, FontCache::ClampSize(pixelSize), false, false);
    if (!p || !p->texture) return;
    float left = centered ? x - p->width * 0.5f : x;
    painter_.DrawTexture(p->texture, SDL_FRect{std::round(left), std::round(y), static_cast<float>(p->width),
                                               static_cast<float>(p->height)},
                         color);
}

void TextPainter::SpriteIcon(const RichPiece& sprite, float x, float y, float size, float alpha) {
    std::string name = Lower(sprite.text);
    bool gem = sprite.spriteIndex == 1 || name.find("gem") != std::string::npos ||
               name.find("diamond") != std::string::npos;
    float r = size * 0.45f;
    Vector2 c{x + size * 0.5f, y + size * 0.5f};
    if (gem) PictureGenerator::Gem(painter_, c, r, alpha);
    else PictureGenerator::Coin(painter_, c, r, alpha);
}

float TextPainter::Draw(const std::vector<RichPiece>& pieces, const Box& box, Text::Alignment alignment, float scale,
                        float alpha, bool wrap) {
    if (!fonts_.ready() || pieces.empty() || alpha <= 0) return 0;
    const float maxWidth = wrap && box.width > 0 ? box.width : 1e9f;

    std::vector<Line> lines(1);
    auto fitMetrics = [](Line& l, const FontCache::Metrics& m) {
        l.ascent = std::max(l.ascent, m.ascent);
        l.descent = std::max(l.descent, m.descent);
        l.lineSkip = std::max(l.lineSkip, m.lineSkip);
    };
    auto place = [&](Item item) {
        Line* l = &lines.back();
        // Trailing spaces may hang over the edge. With a limit of 100, a line at 70 and a word of
        // 35 whose space takes 5, the visible 30 still fits, although the line's width then grows
        // to 105.
        int visibleWidth = item.width - item.trailing;
        // A word wider than the whole box stays on the line it finds empty; without the items test
        // it would leave a blank line above it.
        if (!l->items.empty() && l->width + visibleWidth > maxWidth) {
            lines.emplace_back();
            l = &lines.back();
            l->align = item.piece.align;
        }
        // The first item sets the line's alignment, even to Unset. A later one changes it only
        // when it carries an alignment of its own, so the last explicit one holds for the whole
        // line.
        if (l->items.empty()) l->align = item.piece.align;
        else if (item.piece.align != RichPiece::Align::Unset) l->align = item.piece.align;
        fitMetrics(*l, item.m);
        l->width += item.width;
        l->items.push_back(std::move(item));
    };

    for (const RichPiece& p : pieces) {
        int px = FontCache::ClampSize(p.style.size * scale);
        FontCache::Metrics m = fonts_.MetricsOf(px, p.style.bold, p.style.italic);
        if (p.kind == RichPiece::Kind::LineBreak) {
            Line& l = lines.back();
            // A blank line has no items to give it height, so it takes the metrics of the break's
            // own style.
            if (l.items.empty()) fitMetrics(l, m);
            if (p.align != RichPiece::Align::Unset) l.align = p.align;
            // The line remembers the break's line height and pixel size because the distance to
            // the next line is worked out after all lines are filled. Lines ended by wrapping keep
            // hardBreak false and use the font's own skip.
            l.hardBreak = true;
            l.lineHeight = p.lineHeight;
            l.breakPx = px;
            lines.emplace_back();
            lines.back().align = p.align;
            continue;
        }
        if (p.kind == RichPiece::Kind::Sprite) {
            Item it;
            it.sprite = true;
            it.piece = p;
            it.px = px;
            it.width = static_cast<int>(std::lround(px * 1.05f));
            it.m = m;
            place(std::move(it));
            continue;
        }
        for (std::string& w : Words(p.text)) {
            Item it;
            it.piece = p;
            it.px = px;
            it.width = fonts_.Width(w, px, p.style.bold, p.style.italic);
            // The width of the spaces is the full word less the word without them, measured in the
            // same style. A part made up of spaces alone has a visible width of zero.
            size_t end = w.find_last_not_of(' ');
            if (end != std::string::npos && end + 1 < w.size())
                it.trailing = it.width - fonts_.Width(w.substr(0, end + 1), px, p.style.bold, p.style.italic);
            else if (end == std::string::npos)
                it.trailing = it.width;
            it.m = m;
            it.text = std::move(w);
            place(std::move(it));
        }
    }
    // An empty last line after a final break takes no room.
    if (lines.size() > 1 && lines.back().items.empty()) lines.pop_back();

    std::vector<float> advances(lines.size(), 0);
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        if (l.lineSkip == 0) l.lineSkip = l.ascent + l.descent;
        float adv = static_cast<float>(l.lineSkip);
        // Pixel heights are in canvas units and need the scale. Em uses breakPx, which was scaled
        // already, so scaling again would count it twice. Percent takes a share of the natural
        // skip: 150 with a skip of 20 gives 30.
        if (l.hardBreak) switch (l.lineHeight.unit) {
                case RichLineHeight::Unit::Natural: break;
                case RichLineHeight::Unit::Pixels: adv = l.lineHeight.value * scale; break;
                case RichLineHeight::Unit::Em: adv = l.lineHeight.value * static_cast<float>(l.breakPx); break;
                case RichLineHeight::Unit::Percent: adv = l.lineSkip * l.lineHeight.value / 100; break;
            }
        advances[i] = adv;
        // The last line counts only its glyph height, so the gap below it does not push middle or
        // lower text upwards. Two lines with skip 30, ascent 20 and descent 6 total 56, not 60.
        total += i + 1 < lines.size() ? adv : static_cast<float>(l.ascent + l.descent);
    }

    int col = 0, row = 0;  // 0 left/upper, 1 centre/middle, 2 right/lower
    switch (alignment) {
        case Text::Alignment::UpperLeft: col = 0; row = 0; break;
        case Text::Alignment::UpperCenter: col = 1; row = 0; break;
        case Text::Alignment::UpperRight: col = 2; row = 0; break;
        case Text::Alignment::MiddleLeft: col = 0; row = 1; break;
        case Text::Alignment::MiddleCenter: col = 1; row = 1; break;
        case Text::Alignment::MiddleRight: col = 2; row = 1; break;
        case Text::Alignment::LowerLeft: col = 0; row = 2; break;
        case Text::Alignment::LowerCenter: col = 1; row = 2; break;
        case Text::Alignment::LowerRight: col = 2; row = 2; break;
    }
    float y = box.y + (row == 0 ? 0 : row == 1 ? (box.height - total) * 0.5f : box.height - total);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int lineCol = col;
        if (l.align == RichPiece::Align::Left) lineCol = 0;
        else if (l.align == RichPiece::Align::Center) lineCol = 1;
        else if (l.align == RichPiece::Align::Right) lineCol = 2;
        float width = static_cast<float>(l.width - (l.items.empty() ? 0 : l.items.back().trailing));
        float x = box.x + (lineCol == 0 ? 0 : lineCol == 1 ? (box.width - width) * 0.5f : box.width - width);
        float baseline = y + static_cast<float>(l.ascent);
        for (const Item& it : l.items) {
            float a = alpha * it.piece.style.color.a;
            if (it.sprite) {
                float size = static_cast<float>(it.px);
                // Centres the icon between the ascent and descent of its style: ascent 20, descent
                // 6 and size 22 put its top 18 pixels above the baseline.
                SpriteIcon(it.piece, x, baseline - it.m.ascent + (it.m.ascent + it.m.descent - size) * 0.5f, size, alpha);
            } else if (const FontCache::Piece* p = fonts_.Get(it.text, it.px, it.piece.style.bold, it.piece.style.italic);
                       p && p->texture) {
                Color c = it.piece.style.color;
                c.a = a;
                painter_.DrawTexture(p->texture,
                                     SDL_FRect{std::round(x), std::round(baseline - static_cast<float>(it.m.ascent)),
                                               static_cast<float>(p->width), static_cast<float>(p->height)},
                                     c);
            }
            // The measured width is added even when no texture came back, so the words after it
            // keep their places. x itself stays unrounded; only the drawn position is rounded.
            x += static_cast<float>(it.width);
        }
        y += advances[i];
    }
    return total;
}

}  // namespace engine
