/*
 * Fits a 16:9 frame into the window and converts points through it in both directions. Fit yields
 * the rectangle in window pixels; the canvas and world maps take their scale and origin from it,
 * and each inverse undoes the steps of its partner in reverse order. An empty window gives an
 * empty frame, whose scales are 0, and the inverse maps then return a fixed point instead of
 * dividing by that.
 */
#include "engine/render/FrameLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameLayout FrameLayout::Fit(int windowWidth, int windowHeight) {
    FrameLayout f;
    float w = static_cast<float>(std::max(windowWidth, 0));
    float h = static_cast<float>(std::max(windowHeight, 0));
    if (w <= 0 || h <= 0) return f;
    // A 1280x1024 window is narrower than 16:9, so the frame is 1280x720 with y = 152.
    if (w / h > kAspect) {
        f.height = h;
        f.width = std::round(h * kAspect);
    } else {
        f.width = w;
        f.height = std::round(w / kAspect);
    }
    f.x = std::floor((w - f.width) * 0.5f);
    f.y = std::floor((h - f.height) * 0.5f);
    return f;
}

float FrameLayout::CanvasScale(Vector2 canvasSize) const {
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return 0;
    return std::min(width / canvasSize.x, height / canvasSize.y);
}

Vector2 FrameLayout::CanvasToWindow(Vector2 p, Vector2 canvasSize) const {
    float s = CanvasScale(canvasSize);
    float ox = x + (width - canvasSize.x * s) * 0.5f;
    float oy = y + (height - canvasSize.y * s) * 0.5f;
    return {ox + p.x * s, oy + (canvasSize.y - p.y) * s};
}

Vector2 FrameLayout::WindowToCanvas(Vector2 p, Vector2 canvasSize) const {
    float s = CanvasScale(canvasSize);
    if (s <= 0) return {};
    float ox = x + (width - canvasSize.x * s) * 0.5f;
    float oy = y + (height - canvasSize.y * s) * 0.5f;
    return {(p.x - ox) / s, canvasSize.y - (p.y - oy) / s};
}

float FrameLayout::WorldScale(const CameraView& view) const {
    // orthographicSize is half the view's height: 5 in a 720 pixel frame gives 72 pixels per unit.
    return view.orthographicSize > 0 ? height / (2 * view.orthographicSize) : 0;
}

Vector2 FrameLayout::WorldToWindow(Vector2 w, const CameraView& view) const {
    float s = WorldScale(view);
    Vector2 d = w - view.center;
    if (view.rotation != 0) {
        // The scene turns against the camera, and this is done with y still up, before the flip
        // below.
        float a = -view.rotation * Mathf::Deg2Rad;
        float c = std::cos(a), sn = std::sin(a);
        d = {d.x * c - d.y * sn, d.x * sn + d.y * c};
    }
    return {x + width * 0.5f + d.x * s, y + height * 0.5f - d.y * s};
}

Vector2 FrameLayout::WindowToWorld(Vector2 p, const CameraView& view) const {
    float s = WorldScale(view);
    if (s <= 0) return view.center;
    Vector2 d{(p.x - x - width * 0.5f) / s, -(p.y - y - height * 0.5f) / s};
    if (view.rotation != 0) {
        float a = view.rotation * Mathf::Deg2Rad;
        float c = std::cos(a), sn = std::sin(a);
        d = {d.x * c - d.y * sn, d.x * sn + d.y * c};
    }
    return view.center + d;
}

}  // namespace engine
