#pragma once
// Developer aid: fits the main camera and a canvas to a portrait screen of
// screenWidth x screenHeight pixels at creation: orthographic size
// floor(height x 1920 / width) / 200 (whole-number division first, 0 for a
// width of 0) and reference resolution (1080, floor(height x 1080 / width)).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

class TestMainCamera : public engine::Component {
public:
    engine::Canvas* canvasScale = nullptr;
    int screenWidth = 1080;  // the device's screen (pixels)
    int screenHeight = 1920;

    static float OrthographicSizeFor(int width, int height);
    static engine::Vector2 ReferenceResolutionFor(int width, int height);

    void Awake() override;
};
