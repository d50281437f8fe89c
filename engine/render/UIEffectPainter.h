#pragma once
// Draws the interface's animated pieces: skeletons (a figure that breathes
// with its animation's time; a one-shot "tap" as a widening ring) and
// particles (soft dots that fade with their remaining life).
#include "engine/render/FrameLayout.h"
#include "engine/render/Painter.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UISystem.h"

namespace engine {

class UIEffectPainter {
public:
    UIEffectPainter(Painter& painter, TextPainter& text) : painter_(painter), text_(text) {}

    // `x, y, w, h`: the item's rectangle in window pixels; `scale`: window pixels per canvas pixel.
    void DrawSkeleton(const SkeletonGraphic& g, const UIDrawItem& item, float x, float y, float w, float h, float scale);
    void DrawParticles(const UIParticles& g, const UIDrawItem& item, float x, float y, float w, float h, float scale);

private:
    Painter& painter_;
    TextPainter& text_;
};

}  // namespace engine
