#pragma once
// Draws the interface's draw list over the world: images of a named picture
// as that generated picture (PictureGenerator), other sprites as rounded
// see-through panels (colour, grey look and fill amount honoured), texts with their rich-text tags, lines, dimmed controls
// that do not react, and the open list of an expanded drop-down on top.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureGenerator.h"
#include "engine/render/TextPainter.h"
#include "engine/render/UIEffectPainter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"

namespace engine {

class UIPainter {
public:
    UIPainter(Painter& painter, TextPainter& text) : painter_(painter), text_(text), effects_(painter, text) {}

    void Draw(UISystem& ui, const FrameLayout& frame);

    // A row of an open drop-down list as last drawn, in canvas pixels.
    struct DropdownRow {
        Weak<Dropdown> dropdown;
        int index = 0;
        Rect rect;
    };
    const std::vector<DropdownRow>& dropdownRows() const { return rows_; }
    // The row under a canvas point, if any.
    const DropdownRow* RowAt(Vector2 canvasPoint) const;

    // The filled part of an image's rectangle (window pixels, y down) as a
    // polygon: a fan from its first point for radial fills, a box otherwise.
    static std::vector<Vector2> FillShape(const Image& image, float x, float y, float w, float h);

    // Turns a window-space polygon (y down) about `centre` by the image's
    // z rotation in degrees (counter-clockwise on screen for positive angles).
    static void Rotate(std::vector<Vector2>& shape, Vector2 centre, float degrees);

    int itemsDrawn() const { return itemsDrawn_; }
    PictureGenerator& pictures() { return pictures_; }

private:
    struct WinRect {
        float x, y, w, h;
    };
    WinRect ToWindow(const Rect& r, const FrameLayout& frame, Vector2 canvasSize) const;
    std::optional<SDL_Rect> ClipOf(const UIDrawItem& item, const FrameLayout& frame, Vector2 canvasSize) const;
    static std::vector<Vector2> Outline(const Image& image, const WinRect& r, float scale);
    void DrawImage(const Image& image, const UIDrawItem& item, const WinRect& r, float scale);
    void DrawDropdownList(Dropdown& dd, const UIDrawItem& item, const FrameLayout& frame, Vector2 canvasSize);

    Painter& painter_;
    TextPainter& text_;
    PictureGenerator pictures_{painter_, text_};
    UIEffectPainter effects_;
    std::vector<DropdownRow> rows_;
    int itemsDrawn_ = 0;
};

}  // namespace engine
