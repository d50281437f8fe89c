#pragma once
// A polyline drawn in its rectangle's space: points relative to the
// object's pivot, in canvas pixels before scaling.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Graphic> {
public:
    LineRenderer() { raycastTarget = false; }
    Kind kind() const override { return Kind::Line; }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> pts) { points_ = std::move(pts); }
    void AddPoint(Vector2 p) { points_.push_back(p); }
    void ClearPoints() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    float width = 4;
    bool loop = false;

    // The points in canvas pixels.
    std::vector<Vector2> CanvasPoints() const;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
