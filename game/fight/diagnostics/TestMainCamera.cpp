/*
 * Derives a camera size and a canvas resolution from the screen size in Awake, skipping a missing
 * camera or canvas.
 */
#include "game/fight/diagnostics/TestMainCamera.h"

#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"

float TestMainCamera::OrthographicSizeFor(int width, int height) {
    if (width == 0) return 0;
    // The product is 64-bit to avoid int overflow, and both divisions are whole: 1080 x 1920 gives
    // 3413, then 17.
    return static_cast<float>(static_cast<int64_t>(height) * 1920 / width / 200);
}

engine::Vector2 TestMainCamera::ReferenceResolutionFor(int width, int height) {
    return {1080, width == 0 ? 0.0f : static_cast<float>(static_cast<int64_t>(height) * 1080 / width)};
}

void TestMainCamera::Awake() {
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = OrthographicSizeFor(screenWidth, screenHeight);
    if (canvasScale) canvasScale->SetReferenceResolution(ReferenceResolutionFor(screenWidth, screenHeight));
}
