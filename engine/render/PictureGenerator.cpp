/*
 * Builds pictures out of circles, polygons and lines handed to the painter, with no image files.
 * Draw is the entry: it rejects boxes too small or faint to see, sends portraits to Portrait, and
 * for other names looks up a row of kStyles, settles the accent colour and passes centre, radius
 * and colour to Icon. Coin and Gem take their painter as an argument, so code without a generator
 * can draw them too. Sizes are fractions of the box or radius, so a picture keeps its proportions
 * at any scale, and later shapes cover earlier ones.
 */
#include "engine/render/PictureGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ColorPalette.h"
#include "engine/render/Painter.h"
#include "engine/render/TextPainter.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// One row of the table below. The name must match a branch in Icon: a row without a branch gives
// at most an empty button face, and a branch without a row is not reached from Draw.
struct IconStyle {
    std::string_view icon;
    Color accent;
    bool panel;  // drawn on a round button face
};

// Each icon's colour, and whether it sits on a button face.
constexpr IconStyle kStyles[] = {
    {"attack", {1.0f, 0.45f, 0.2f, 1}, true},    {"shot", {0.35f, 0.9f, 1.0f, 1}, true},
    {"dash", {0.45f, 1.0f, 0.5f, 1}, true},      {"guard", {0.6f, 0.75f, 1.0f, 1}, true},
    {"charge", {1.0f, 0.9f, 0.25f, 1}, true},    {"ultimate", {1.0f, 0.4f, 0.9f, 1}, true},
    {"another", {0.7f, 0.5f, 1.0f, 1}, true},    {"transform", {1.0f, 0.75f, 0.2f, 1}, true},
    {"pause", {1.0f, 1.0f, 1.0f, 1}, true},      {"pad", {0.85f, 0.9f, 1.0f, 1}, false},
    {"knob", {0.9f, 0.93f, 1.0f, 1}, false},     {"coin", {1.0f, 0.82f, 0.2f, 1}, false},
    {"gem", {0.3f, 0.95f, 1.0f, 1}, false},      {"star", {1.0f, 0.85f, 0.2f, 1}, false},
    {"check", {0.35f, 0.95f, 0.45f, 1}, false},  {"play", {1.0f, 0.3f, 0.3f, 1}, false},
};

// Linear search. The pointer leads into the static table, so it stays valid; null means an unknown
// name, for which Draw paints nothing.
const IconStyle* StyleOf(std::string_view icon) {
    for (const IconStyle& s : kStyles)
        if (s.icon == icon) return &s;
    return nullptr;
}

// Multiplies the alpha instead of replacing it, so a colour that is already translucent stays so.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// A star-shaped outline as a fan from its centre (fills non-convex stars).
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float turn) {
    // The centre goes first because FillConvex fans from the first point. Each triangle then runs
    // from the centre to one edge, which keeps the notches between the tips empty.
    std::vector<Vector2> pts{c};
    // The <= repeats the first outline point to close the fan: 5 tips give 10 corners, 11 outline
    // points and 12 in all. Without it one wedge would be missing.
    for (int i = 0; i <= points * 2; ++i) {
        // Half the angle between two tips, as tips and notches alternate: 36 degrees for 5 points.
        float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        // Sine for x and minus cosine for y put angle 0 straight up, since y grows downwards, and
        // turn clockwise from there.
        pts.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return pts;
}

}  // namespace

void PictureGenerator::Coin(Painter& painter, Vector2 c, float r, float alpha) {
    painter.FillCircle(c, r, Color{0.8f, 0.55f, 0.05f, alpha});
    painter.FillCircle(c, r * 0.78f, Color{1.0f, 0.82f, 0.2f, alpha});
    // The shine sits up and left. Its far edge is about 0.35r + 0.22r = 0.57r from the centre,
    // well within the 0.78r face.
    painter.FillCircle({c.x - r * 0.25f, c.y - r * 0.25f}, r * 0.22f, Color{1.0f, 0.96f, 0.7f, alpha * 0.9f});
}

void PictureGenerator::Gem(Painter& painter, Vector2 c, float r, float alpha) {
    // Corners in order round the outline, as both the fan and the closed stroke need. The widest
    // point lies a quarter radius above the centre.
    std::vector<Vector2> pts = {{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.25f}, {c.x, c.y + r},
                                {c.x - r * 0.8f, c.y - r * 0.25f}};
    painter.FillConvex(pts, Color{0.3f, 0.95f, 1.0f, alpha}, Color{0.05f, 0.45f, 0.85f, alpha});
    // At least one pixel wide, so small gems keep their edge: r = 5 would give 0.65.
    painter.StrokePolyline(pts, std::max(1.0f, r * 0.13f), Color{0.0f, 0.25f, 0.5f, alpha}, true);
    // Joins the left and right corners, so its ends must use the same 0.8 and 0.25 factors as the
    // outline.
    painter.Line({c.x - r * 0.8f, c.y - r * 0.25f}, {c.x + r * 0.8f, c.y - r * 0.25f}, std::max(1.0f, r * 0.09f),
                 Color{0.85f, 1.0f, 1.0f, alpha * 0.8f});
}

void PictureGenerator::Draw(const PictureInfo& info, float x, float y, float w, float h, Color tint) {
    // The fade for unavailable pictures comes on top of the image's own alpha: 0.8 dimmed becomes
    // 0.44.
    const float alpha = tint.a * (info.dim ? 0.55f : 1.0f);
    if (alpha <= 0.002f || w < 2 || h < 2) return;
    // Handled before the lookup because the table has no portrait row. Just the alpha goes along,
    // so the tint's colour does not affect portraits.
    if (info.icon == "portrait") {
        Portrait(info, x, y, w, h, alpha);
        return;
    }
    const IconStyle* style = StyleOf(info.icon);
    if (!style) return;
    // A colour id of 0 or more overrides the icon's own colour.
    Color accent = info.colorId >= 0 ? ColorPalette::FromId(info.colorId) : style->accent;
    // A tinted image tints its icon; an unavailable one is grey.
    if (tint.r < 0.99f || tint.g < 0.99f || tint.b < 0.99f) accent = {accent.r * tint.r, accent.g * tint.g, accent.b * tint.b, 1};
    // Comes after tinting, so the grey has the mean of the tinted channels: the untinted attack
    // colour gives (1 + 0.45 + 0.2) / 3 = 0.55.
    if (info.dim) {
        float l = (accent.r + accent.g + accent.b) / 3;
        accent = {l, l, l, 1};
    }
    const Vector2 c{x + w / 2, y + h / 2};
    // The shorter side sets the size, so pictures stay round and centred in a box that is not
    // square.
    const float side = std::min(w, h);
    if (style->panel) {
        painter_.FillCircle(c, side * 0.48f, Color{0.08f, 0.1f, 0.16f, 0.6f * alpha});
        painter_.StrokeCircle(c, side * 0.48f, std::max(1.0f, side * 0.03f), WithAlpha(accent, 0.9f * alpha));
    }
    // Icons on a face are smaller to leave a margin: with a side of 100 the radius is 30 inside a
    // face of 48, and 42 without a face.
    Icon(info.icon, c, side * (style->panel ? 0.3f : 0.42f), accent, alpha);
}

void PictureGenerator::Portrait(const PictureInfo& info, float x, float y, float w, float h, float alpha) {
    // A negative id takes the colour from the caption. Otherwise the callback decides if one is
    // set; it is tested first because calling an empty std::function throws.
    const Color body = info.colorId < 0 ? ColorPalette::FromName(info.caption)
                       : figureColor_   ? figureColor_(info.colorId)
                                        : ColorPalette::FromId(info.colorId);
    const float radius = std::min(w, h) * 0.18f;
    painter_.FillRoundedRect(x, y, w, h, radius, WithAlpha(ColorPalette::Scaled(body, 0.3f), alpha));
    // Head and shoulders, facing the viewer.
    const float side = std::min(w, h);
    const Vector2 head{x + w / 2, y + h * 0.38f};
    // A lying capsule makes the shoulders: 0.2 to each side plus the 0.2 end radius is 0.8 of the
    // side in width.
    painter_.FillConvex(Painter::CapsulePoints({x + w / 2 - side * 0.2f, y + h * 0.86f}, {x + w / 2 + side * 0.2f, y + h * 0.86f},
                                               side * 0.2f),
                        WithAlpha(body, alpha));
    painter_.FillCircle(head, side * 0.2f, WithAlpha(body, alpha));
    painter_.FillCircle({head.x - side * 0.07f, head.y - side * 0.02f}, side * 0.03f, Color{0.05f, 0.05f, 0.08f, alpha});
    painter_.FillCircle({head.x + side * 0.07f, head.y - side * 0.02f}, side * 0.03f, Color{0.05f, 0.05f, 0.08f, alpha});
    // Drawn after the figure so that the frame stays visible over the shoulders.
    painter_.StrokeRoundedRect(x, y, w, h, radius, std::max(1.0f, side * 0.025f), WithAlpha(ColorPalette::Scaled(body, 1.3f), alpha));
    if (info.caption.empty() || h < 24) return;
    // The name on a dark strip along the bottom, shrunk to fit.
    float px = std::clamp(h * 0.16f, 8.0f, 22.0f);
    while (px > 8 && text_.LabelWidth(info.caption, px) > w - 6) px -= 1;
    // The strip follows the size left by the shrinking loop, which stops at about 8 even if the
    // name is still too wide. A height of 100 starts at 16 and gives a strip of 23.2.
    painter_.FillRect(x, y + h - px * 1.45f, w, px * 1.45f, Color{0, 0, 0, 0.55f * alpha});
    text_.Label(info.caption, x + w / 2, y + h - px * 1.35f, px, Color{1, 1, 1, alpha}, true);
}

// Draws one icon around c, reaching roughly r each way. A name without a branch draws nothing.
void PictureGenerator::Icon(std::string_view icon, Vector2 c, float r, Color accent, float alpha) {
    const Color a = WithAlpha(accent, alpha);
    const float line = std::max(1.5f, r * 0.2f);
    if (icon == "attack") {
        painter_.FillConvex(Star(c, r, r * 0.45f, 8, 0), a);
        painter_.FillCircle(c, r * 0.3f, WithAlpha(Color{1, 0.95f, 0.8f, 1}, alpha));
    } else if (icon == "shot") {
        // The trails come first, so the ball drawn next covers their meeting point at 0.2r.
        painter_.Line({c.x - r, c.y + r * 0.35f}, {c.x + r * 0.2f, c.y}, line * 0.6f, WithAlpha(accent, alpha * 0.6f));
        painter_.Line({c.x - r, c.y - r * 0.35f}, {c.x + r * 0.2f, c.y}, line * 0.6f, WithAlpha(accent, alpha * 0.6f));
        painter_.FillCircle({c.x + r * 0.3f, c.y}, r * 0.55f, a);
        painter_.FillCircle({c.x + r * 0.3f, c.y}, r * 0.28f, WithAlpha(Color{1, 1, 1, 1}, alpha));
    } else if (icon == "dash") {
        // Two chevrons pointing right: the offsets place them from -0.75r to -0.2r and from -0.05r
        // to 0.5r.
        for (float dx : {-0.55f, 0.15f})
            painter_.StrokePolyline({{c.x + (dx - 0.2f) * r, c.y - r * 0.7f}, {c.x + (dx + 0.35f) * r, c.y},
                                     {c.x + (dx - 0.2f) * r, c.y + r * 0.7f}},
                                    line, a, false);
    } else if (icon == "guard") {
        std::vector<Vector2> shield = {{c.x - r * 0.75f, c.y - r * 0.8f}, {c.x + r * 0.75f, c.y - r * 0.8f},
                                       {c.x + r * 0.7f, c.y + r * 0.1f},  {c.x, c.y + r},
                                       {c.x - r * 0.7f, c.y + r * 0.1f}};
        painter_.FillConvex(shield, a);
        painter_.StrokePolyline(shield, line * 0.5f, WithAlpha(ColorPalette::Scaled(accent, 0.5f), alpha), true);
    } else if (icon == "charge") {
        // A bolt is not convex, so it is made of two triangles that overlap between -0.15r and
        // 0.15r.
        painter_.FillConvex({{c.x + r * 0.25f, c.y - r}, {c.x - r * 0.55f, c.y + r * 0.15f}, {c.x + r * 0.05f, c.y + r * 0.15f}}, a);
        painter_.FillConvex({{c.x - r * 0.05f, c.y - r * 0.15f}, {c.x + r * 0.55f, c.y - r * 0.15f}, {c.x - r * 0.25f, c.y + r}}, a);
    } else if (icon == "ultimate" || icon == "star") {
        painter_.FillConvex(Star(c, r, r * 0.42f, 5, 0), a);
    } else if (icon == "another") {
        painter_.StrokeCircle(c, r * 0.85f, line * 0.6f, a);
        painter_.StrokeCircle(c, r * 0.45f, line * 0.6f, a);
        painter_.FillCircle({c.x + r * 0.85f, c.y}, r * 0.22f, a);
    } else if (icon == "transform") {
        painter_.FillConvex({{c.x, c.y - r}, {c.x + r * 0.75f, c.y - r * 0.1f}, {c.x - r * 0.75f, c.y - r * 0.1f}}, a);
        // The shaft starts 0.05r above the base of the arrowhead, so no gap shows between them.
        painter_.FillRect(c.x - r * 0.28f, c.y - r * 0.15f, r * 0.56f, r * 1.1f, a);
    } else if (icon == "pause") {
        painter_.FillRect(c.x - r * 0.55f, c.y - r * 0.7f, r * 0.38f, r * 1.4f, a);
        painter_.FillRect(c.x + r * 0.17f, c.y - r * 0.7f, r * 0.38f, r * 1.4f, a);
    } else if (icon == "pad") {
        painter_.FillCircle(c, r, Color{0.08f, 0.1f, 0.16f, 0.35f * alpha});
        painter_.StrokeCircle(c, r, line * 0.4f, WithAlpha(accent, 0.8f * alpha));
        for (int i = 0; i < 4; ++i) {
            const float ang = kPi / 2 * static_cast<float>(i);
            // The second vector is the first turned by a quarter, so one formula serves all four
            // arrowheads. For i = 1 the direction is (0, 1), which is down on screen.
            const Vector2 dir{std::cos(ang), std::sin(ang)}, side{-dir.y, dir.x};
            const Vector2 tip{c.x + dir.x * r * 0.9f, c.y + dir.y * r * 0.9f};
            const Vector2 base{c.x + dir.x * r * 0.72f, c.y + dir.y * r * 0.72f};
            painter_.FillConvex({tip, {base.x + side.x * r * 0.12f, base.y + side.y * r * 0.12f},
                                 {base.x - side.x * r * 0.12f, base.y - side.y * r * 0.12f}},
                                WithAlpha(accent, 0.8f * alpha));
        }
    } else if (icon == "knob") {
        painter_.FillCircle(c, r, WithAlpha(ColorPalette::Scaled(accent, 0.75f), 0.85f * alpha));
        painter_.FillCircle({c.x - r * 0.2f, c.y - r * 0.2f}, r * 0.45f, WithAlpha(accent, 0.9f * alpha));
    } else if (icon == "coin") {
        // Coin and gem have fixed colours: accent, tint and greying do not reach them, just the
        // alpha.
        Coin(painter_, c, r, alpha);
    } else if (icon == "gem") {
        Gem(painter_, c, r, alpha);
    } else if (icon == "check") {
        painter_.FillCircle(c, r, a);
        painter_.StrokePolyline({{c.x - r * 0.5f, c.y}, {c.x - r * 0.1f, c.y + r * 0.4f}, {c.x + r * 0.55f, c.y - r * 0.4f}},
                                line, WithAlpha(Color{1, 1, 1, 1}, alpha), false);
    } else if (icon == "play") {
        painter_.FillRoundedRect(c.x - r, c.y - r * 0.7f, r * 2, r * 1.4f, r * 0.3f, a);
        painter_.FillConvex({{c.x - r * 0.3f, c.y - r * 0.4f}, {c.x + r * 0.45f, c.y}, {c.x - r * 0.3f, c.y + r * 0.4f}},
                            WithAlpha(Color{1, 1, 1, 1}, alpha));
    }
}

}  // namespace engine
