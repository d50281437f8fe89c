#pragma once
// Generated pictures for named sprites (PictureCatalog): a fighter's portrait
// in its palette colour with its name, and one icon per fight button, coin,
// gem, star and badge, so no screen shows an asset's key. Window pixels, y
// down; the box is the image's rectangle.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/PictureCatalog.h"

namespace engine {

class Painter;
class TextPainter;

class PictureGenerator {
public:
    PictureGenerator(Painter& painter, TextPainter& text) : painter_(painter), text_(text) {}

    // `tint`: the image's colour (white shows the picture's own colours; its
    // alpha fades the picture).
    void Draw(const PictureInfo& info, float x, float y, float w, float h, Color tint);

    // Where a portrait takes its fighter's colour from (the world's figures);
    // by default the palette colour of its id.
    void SetFigureColor(std::function<Color(int colorId)> source) { figureColor_ = std::move(source); }

    // The coin and gem, also used for inline sprites of texts.
    static void Coin(Painter& painter, Vector2 centre, float radius, float alpha);
    static void Gem(Painter& painter, Vector2 centre, float radius, float alpha);

private:
    void Portrait(const PictureInfo& info, float x, float y, float w, float h, float alpha);
    void Icon(std::string_view icon, Vector2 c, float r, Color accent, float alpha);

    Painter& painter_;
    TextPainter& text_;
    std::function<Color(int)> figureColor_;
};

}  // namespace engine
