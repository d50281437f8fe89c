#pragma once
// Root of an interface tree. A root canvas spans the reference resolution
// (1920 x 1080, landscape) in canvas pixels with its origin at the bottom
// left; canvases draw by ascending sorting order, then creation order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    static constexpr Vector2 kReferenceResolution{1920, 1080};

    int sortingOrder = 0;
    Vector2 referenceResolution() const { return resolution_; }
    void SetReferenceResolution(Vector2 r);
    // True when no canvas is above this one.
    bool isRootCanvas() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Layout();
    Vector2 resolution_ = kReferenceResolution;
};

}  // namespace engine
