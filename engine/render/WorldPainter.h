#pragma once
// Draws the world as the camera sees it, from the objects' own components:
// the background field, the arena (static solid colliders and bounds
// hints), figures (a capsule body with a head, facing shown), shots as
// glowing circles, beams as glowing boxes at their current length, and, in
// the debug overlay, every collider with the figures' state and animation names.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderHint.h"
#include "engine/render/TextPainter.h"

namespace engine {

class GameObject;

class WorldPainter {
public:
    WorldPainter(Painter& painter, TextPainter& text) : painter_(painter), text_(text) {}

    struct Stats {
        int figures = 0, orbs = 0, beams = 0, boxes = 0, arena = 0, particles = 0;
    };

    void Draw(Runtime& rt, const FrameLayout& frame, const CameraView& view, bool debug);
    const Stats& stats() const { return stats_; }

    // The shape an object is drawn as (its hint, or the guess from its components).
    static RenderHint::Shape ShapeOf(const GameObject& go);
    // The palette colour of an object: its hint's id, a number in its name or
    // template key, or its name's hash.
    static Color ColorOf(const GameObject& go);
    // The palette id behind an object's colour, or -1 (a colour from its name).
    static int ColorIdOf(const GameObject& go);
    // The colour the last frame drew the figure of that palette id in (it
    // may differ from its palette colour, see Draw), else its palette colour.
    Color FigureColor(int colorId) const;

private:
    struct Entry {
        GameObject* go;
        RenderHint::Shape shape;
        int order;
        int layer;
    };
    void DrawFigure(GameObject& go, Color color, const FrameLayout& frame, const CameraView& view, bool debug);
    void DrawOrb(GameObject& go, const FrameLayout& frame, const CameraView& view);
    void DrawBeam(GameObject& go, const FrameLayout& frame, const CameraView& view);
    void DrawBox(GameObject& go, const FrameLayout& frame, const CameraView& view, bool arena);
    void DrawBounds(GameObject& go, const FrameLayout& frame, const CameraView& view);
    void DrawParticles(GameObject& go, const FrameLayout& frame, const CameraView& view);
    void DrawColliders(GameObject& go, const FrameLayout& frame, const CameraView& view);

    Painter& painter_;
    TextPainter& text_;
    Stats stats_;
    std::vector<Entry> entries_;
    std::vector<GameObject*> emitters_;
    std::vector<Color> figureColors_;
    std::vector<int> figureIds_;
};

}  // namespace engine
