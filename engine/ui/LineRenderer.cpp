/*
 * Maps the stored points, in order, through the object's transform and drops z, so its position,
 * rotation and scale all apply.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Vector2> LineRenderer::CanvasPoints() const {
    std::vector<Vector2> out;
    out.reserve(points_.size());
    for (Vector2 p : points_) {
        Vector3 w = transform().TransformPoint({p.x, p.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

}  // namespace engine
