#pragma once
// The desktop window: draws the current runtime's world through its main
// camera, fitted into a 16:9 frame, with the interface on top; feeds the
// game's input from the keyboard, gamepads and mouse; plays sound.
//
// Use:
//     WindowFrontEnd window;
//     if (!window.Open(options, error)) ...           // no display: run headless
//     window.Attach(runtime);                          // Render() becomes a Phase::Render hook
//     while (!window.ShouldQuit()) { window.PumpEvents(); runtime.Step(dt); }
//     window.Detach();                                 // before the runtime ends
//
// Mouse clicks are touches: they feed Input's pointer in canvas pixels
// (1920 x 1080, origin bottom left), and a Phase::Input hook hands them to
// the interface after Input::BeginFrame.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/ControlsConfig.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/FrameRateCounter.h"
#include "engine/render/InputMapper.h"
#include "engine/window/GameWindow.h"
#include "engine/render/WorldPainter.h"

namespace engine {

class FontCache;
class Painter;
class TextPainter;
class UIPainter;
class SdlAudioBackend;

class WindowFrontEnd : public GameWindow {
public:
    WindowFrontEnd();
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Whether a window can be opened here; false with the reason when no
    // display answers or SDL offers only an invisible driver (DriverIsDisplay).
    static bool DisplayAvailable(std::string& why);

    // Opens the window; false with a message when it cannot. Missing fonts,
    // sound or an unreadable controls file are not failures: they are listed
    // in problems() and the window goes on without them.
    bool Open(const WindowOptions& options, std::string& error) override;
    bool isOpen() const { return window_ != nullptr; }
    void Close();
    const std::vector<std::string>& problems() const { return problems_; }

    // Hooks into a runtime (interface pointer in Phase::Input at `inputOrder`,
    // drawing in Phase::Render); Detach before the runtime is destroyed.
    void Attach(Runtime& rt, int inputOrder = 0) override;
    void Detach() override;

    // Reads the window's events and feeds them to Input (values take effect
    // at the next Input::BeginFrame).
    void PumpEvents() override;
    // Draws the current frame and shows it.
    void Render();
    bool ShouldQuit() const override { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Draws the current frame again and writes it (PNG for a ".png" name, else BMP).
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr) override;
    static bool IsPngName(const std::filesystem::path& path);

    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void SetShowFrameRate(bool on) { showFrameRate_ = on; }
    bool showFrameRate() const { return showFrameRate_; }
    void SetDebugOverlay(bool on) { debugOverlay_ = on; }
    bool debugOverlay() const { return debugOverlay_; }

    // The smoothed frame rate of the display (see FrameRateCounter).
    float framesPerSecond() const { return fpsCounter_.FramesPerSecond(); }
    int64_t framesRendered() const { return framesRendered_; }
    const WorldPainter::Stats& worldStats() const;
    int lastDrawCalls() const { return lastDrawCalls_; }
    bool soundOpen() const;

    // The main camera's view, or the default view when there is none.
    static CameraView CurrentView();
    FrameLayout Layout() const;
    // Window pixel to interface canvas pixel (reference resolution).
    Vector2 WindowToCanvas(Vector2 windowPixel) const;

    const ControlsConfig& controls() const { return controls_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    static bool DisplayConfigured(std::string& why);
    static bool VisibleDriver(std::string& why);
    void DrawFrame();
    void DrawOverlay(const FrameLayout& frame);
    void DeliverPointer();
    void Problem(std::string text);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlVideo_ = false, sdlPads_ = false, ttf_ = false;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<WorldPainter> world_;
    std::unique_ptr<UIPainter> ui_;
    std::unique_ptr<SdlAudioBackend> audio_;
    ControlsConfig controls_;
    InputMapper input_;
    std::vector<std::string> problems_;

    Runtime* runtime_ = nullptr;
    Runtime::HookId inputHook_ = 0, renderHook_ = 0;

    bool quit_ = false;
    bool fullscreen_ = false;
    bool showFrameRate_ = false;
    bool debugOverlay_ = false;
    bool mouseHeld_ = false;
    bool uiPressed_ = false;
    FrameRateCounter fpsCounter_;
    uint64_t lastRenderTicks_ = 0;
    int64_t framesRendered_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
