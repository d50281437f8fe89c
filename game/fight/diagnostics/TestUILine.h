#pragma once
// Developer aid: on its first frame the line takes the positions of
// `listRect`, in order, as its points.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
class RectTransform;
}  // namespace engine

class TestUILine : public engine::Component {
public:
    std::vector<engine::RectTransform*> listRect;
    engine::LineRenderer* uiLine = nullptr;

    void Start() override;
};
