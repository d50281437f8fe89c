#pragma once
// Where the 16:9 picture sits in the window, and the maps between window
// pixels (origin top left, y down), canvas pixels (origin bottom left, y up)
// and world units seen through a camera view.
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class FrameLayout {
public:
    static constexpr float kAspect = 16.0f / 9.0f;

    // The largest 16:9 frame centred in a window of this size (letter- or pillarboxed).
    static FrameLayout Fit(int windowWidth, int windowHeight);

    float x = 0, y = 0, width = 0, height = 0;  // window pixels

    // Canvas pixels of a canvas of `canvasSize`, fitted into the frame with its aspect kept.
    Vector2 CanvasToWindow(Vector2 canvasPoint, Vector2 canvasSize) const;
    Vector2 WindowToCanvas(Vector2 windowPoint, Vector2 canvasSize) const;
    // Window pixels per canvas pixel.
    float CanvasScale(Vector2 canvasSize) const;

    // World units through `view`: the view's height fills the frame's height.
    Vector2 WorldToWindow(Vector2 world, const CameraView& view) const;
    Vector2 WindowToWorld(Vector2 windowPoint, const CameraView& view) const;
    // Window pixels per world unit.
    float WorldScale(const CameraView& view) const;

    bool Contains(Vector2 windowPoint) const {
        return windowPoint.x >= x && windowPoint.x < x + width && windowPoint.y >= y && windowPoint.y < y + height;
    }
};

}  // namespace engine
