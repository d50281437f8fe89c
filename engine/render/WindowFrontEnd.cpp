/*
 * Opens an SDL window and connects it to a Runtime: events become Input state, and hooks run
 * pointer delivery and drawing during the runtime's steps. Open builds the font cache, painters,
 * controls and sound; Close tears them down in dependency order and detaches first. PumpEvents
 * only records the pointer, and DeliverPointer later passes it to the interface or an open
 * drop-down list. Render and SaveScreenshot share DrawFrame, which paints world, interface and
 * overlay into one fitted frame. Mouse positions go through the same layout, so clicks and drawing
 * agree.
 */
#include "engine/render/WindowFrontEnd.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DisplayRule.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/TextPainter.h"
#include "engine/render/UIPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"

namespace engine {

// Defined here rather than in the header because the unique_ptr members point to types that are
// only forward-declared there.
WindowFrontEnd::WindowFrontEnd() = default;

// Compares the extension without regard to case, so "Shot.PNG" counts as PNG. A file named just
// ".png" has no extension for std::filesystem and gives false. The unsigned char cast matters
// because tolower is undefined for negative values.
bool WindowFrontEnd::IsPngName(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

WindowFrontEnd::~WindowFrontEnd() {
    Detach();
    Close();
}

bool WindowFrontEnd::DisplayAvailable(std::string& why) {
    // Video already running counts as available, with no driver check, and is left running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (!DisplayConfigured(why)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        if (why.empty()) why = "no video driver";
        return false;
    }
    bool ok = VisibleDriver(why);
    // Balances the init above, so probing leaves SDL's video as it was found.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// Looks only at environment variables, so a machine without a display is turned down before SDL
// starts. `why` is written only on failure.
bool WindowFrontEnd::DisplayConfigured(std::string& why) {
    if (DisplayNamed(SDL_getenv("SDL_VIDEODRIVER"), SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"))) return true;
    why = "no display available (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
}

// Needs SDL video to be initialised, since the current driver is known only then. A null driver
// name is treated as an empty one.
bool WindowFrontEnd::VisibleDriver(std::string& why) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (DriverIsDisplay(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) return true;
    why = std::string("no display available (only SDL's invisible '") + (driver ? driver : "") + "' video driver)";
    return false;
}

void WindowFrontEnd::Problem(std::string text) {
    // Logs before the move below empties the text.
    Log::Warn("{}", text);
    problems_.push_back(std::move(text));
}

bool WindowFrontEnd::Open(const WindowOptions& options, std::string& error) {
    // A second call on an open window succeeds and ignores the new options; Close first to apply
    // them.
    if (window_) return true;
    options_ = options;
    if (!DisplayConfigured(error)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display available: ") + SDL_GetError();
        return false;
    }
    // Set before the driver check so that the Close on failure also shuts the video and event
    // subsystems down.
    sdlVideo_ = true;
    if (!VisibleDriver(error)) {
        Close();
        return false;
    }
    // Gamepads are optional: a failure here only leaves the flag false, so Close will not quit a
    // subsystem that never started.
    sdlPads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Render hints must be set before the renderer and its textures are created to have an effect
    // on them.
    if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sizes are raised to at least 64 x 36, so a width of 0 asks for 64.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(64, options.width), std::max(36, options.height), flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    fullscreen_ = options.fullscreen;
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Falls back to software drawing when no accelerated renderer can be made; only a second
    // failure makes Open fail.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        Close();
        return false;
    }

    painter_ = std::make_unique<Painter>(renderer_);
    fonts_ = std::make_unique<FontCache>();
    if (TTF_Init() == 0) {
        ttf_ = true;
        std::string fontError;
        if (!fonts_->Open(renderer_, options.fontFiles.empty() ? FontCache::DefaultFontFiles() : options.fontFiles,
                          fontError))
            Problem("texts are not shown: " + fontError);
    } else {
        Problem(std::string("texts are not shown: ") + TTF_GetError());
    }
    // Built in order of dependence: the text painter uses the fonts and painter, and the world and
    // interface painters use both the painter and the text painter. Even when no font opened,
    // these objects exist, so drawing code need not test for them.
    text_ = std::make_unique<TextPainter>(*fonts_, *painter_);
    world_ = std::make_unique<WorldPainter>(*painter_, *text_);
    ui_ = std::make_unique<UIPainter>(*painter_, *text_);
    // The callback holds a raw pointer to the world painter, so the interface painter that owns it
    // must go first, as Close does. Replacing world_ alone would leave this pointer dangling.
    ui_->pictures().SetFigureColor([world = world_.get()](int id) { return world->FigureColor(id); });

    std::vector<std::string> controlProblems;
    std::filesystem::path controlsPath = options.controlsFile.empty() ? ControlsConfig::DefaultPath() : options.controlsFile;
    controls_ = ControlsConfig::LoadOrCreate(controlsPath, controlProblems);
    // Adds to the same list as the loading step, so problems from both are reported together
    // below.
    input_.Configure(controls_, controlProblems);
    for (auto& p : controlProblems) Problem(std::move(p));

    if (options.sound) {
        audio_ = std::make_unique<SdlAudioBackend>();
        std::string audioError;
        if (!audio_->Open(audioError)) {
            Problem(audioError);
            // Dropping the backend lets a null audio_ stand for "no sound" in Attach, Detach and
            // soundOpen.
            audio_.reset();
        }
    }

    showFrameRate_ = options.showFrameRate;
    debugOverlay_ = options.debugOverlay;
    quit_ = false;
    // Zero marks that there is no earlier frame, so time spent closed is not counted as one long
    // frame.
    lastRenderTicks_ = 0;
    return true;
}

// Undoes Open in reverse and tests or clears each part, so it also works on a half-opened window
// or when called twice. Detaching comes first because the runtime's hooks and audio system still
// point at objects destroyed below.
void WindowFrontEnd::Close() {
    Detach();
    audio_.reset();
    ui_.reset();
    world_.reset();
    text_.reset();
    fonts_.reset();  // textures go before their renderer
    painter_.reset();
    if (ttf_) TTF_Quit();
    ttf_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    sdlPads_ = false;
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideo_ = false;
}

bool WindowFrontEnd::soundOpen() const { return audio_ && audio_->isOpen(); }

const WorldPainter::Stats& WindowFrontEnd::worldStats() const {
    // Gives callers a valid reference to empty stats while no window is open.
    static const WorldPainter::Stats kNone{};
    return world_ ? world_->stats() : kNone;
}

void WindowFrontEnd::Attach(Runtime& rt, int inputOrder) {
    // Leaves an earlier runtime first, so the hooks are never registered twice.
    Detach();
    runtime_ = &rt;
    if (audio_) rt.Get<AudioSystem>().SetBackend(audio_.get());
    // Both hooks capture `this`, so they must be removed before this object goes away; the
    // destructor does so through Detach.
    inputHook_ = rt.AddHook(Phase::Input, [this] { DeliverPointer(); }, inputOrder);
    renderHook_ = rt.AddHook(Phase::Render, [this] { Render(); });
}

void WindowFrontEnd::Detach() {
    if (!runtime_) return;
    // Clears the backend only if it is still ours; one that someone else installed since stays in
    // place.
    if (auto* audio = runtime_->Find<AudioSystem>(); audio && audio_ && audio->backend() == audio_.get())
        audio->SetBackend(nullptr);
    runtime_->RemoveHook(inputHook_);
    runtime_->RemoveHook(renderHook_);
    runtime_ = nullptr;
    inputHook_ = renderHook_ = 0;
}

FrameLayout WindowFrontEnd::Layout() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FrameLayout::Fit(w, h);
}

Vector2 WindowFrontEnd::WindowToCanvas(Vector2 p) const {
    // Mouse positions come in window points; the drawing may have more pixels (high DPI).
    int ww = 0, wh = 0, pw = 0, ph = 0;
    // Example: a 1280 x 720 window drawn at 2560 x 1440 turns the point (640, 360) into pixel
    // (1280, 720) before the layout maps it to the canvas. A zero window size skips the scaling
    // and avoids a division by zero.
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww > 0 && wh > 0) p = {p.x * static_cast<float>(pw) / static_cast<float>(ww), p.y * static_cast<float>(ph) / static_cast<float>(wh)};
    return Layout().WindowToCanvas(p, Canvas::kReferenceResolution);
}

void WindowFrontEnd::SetFullscreen(bool on) {
    if (!window_) return;
    // The flag follows the window only when SDL reports success, so the next toggle starts from
    // the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void WindowFrontEnd::PumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Key and button releases may go to another window once focus is lost, so
                    // everything held is let go here. The pointer is released where it stands.
                    input_.ReleaseAll();
                    if (mouseHeld_) {
                        mouseHeld_ = false;
                        Vector2 p{Input::PointerX(), Input::PointerY()};
                        Input::SetPointer(p.x, p.y, false);
                    }
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Vector2 p = WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    // Remembered because motion events pass the held state along with each new
                    // position.
                    mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
                    Input::SetPointer(p.x, p.y, mouseHeld_);
                }
                break;
            case SDL_MOUSEMOTION: {
                Vector2 p = WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                Input::SetPointer(p.x, p.y, mouseHeld_);
                break;
            }
            default:
                // Events not handled above go to the input mapper, which returns an action when
                // the window itself must respond.
                switch (input_.Handle(e)) {
                    case InputMapper::Action::ToggleFullscreen: SetFullscreen(!fullscreen_); break;
                    case InputMapper::Action::ToggleFrameRate: showFrameRate_ = !showFrameRate_; break;
                    case InputMapper::Action::ToggleDebugOverlay: debugOverlay_ = !debugOverlay_; break;
                    case InputMapper::Action::None: break;
                }
                break;
        }
    }
}

void WindowFrontEnd::DeliverPointer() {
    if (!ui_) return;
    UISystem& ui = UI::System();
    Vector2 p{Input::PointerX(), Input::PointerY()};
    if (Input::GetPointerDown()) {
        // An open drop-down list takes the press first; a press beside it closes it.
        if (const UIPainter::DropdownRow* row = ui_->RowAt(p)) {
            if (Dropdown* dd = row->dropdown.Get()) dd->Select(row->index);
        } else {
            bool closed = false;
            // Several rows can belong to one drop-down, hence the isExpanded test before hiding. A
            // press that closes a list is swallowed and never reaches the controls beneath.
            for (const auto& r : ui_->dropdownRows())
                if (Dropdown* dd = r.dropdown.Get(); dd && dd->isExpanded()) {
                    dd->Hide();
                    closed = true;
                }
            if (!closed) {
                ui.PointerDown(p);
                uiPressed_ = true;
            }
        }
    } else if (uiPressed_ && Input::GetPointer()) {
        ui.PointerMove(p);
    }
    // Kept apart from the press branch so that a press and release within one frame still delivers
    // both. Without a press handed to the interface, no release is sent.
    if (uiPressed_ && Input::GetPointerUp()) {
        ui.PointerUp(p);
        uiPressed_ = false;
    }
}

CameraView WindowFrontEnd::CurrentView() {
    CameraView v;
    if (Camera* cam = Camera::main()) {
        Vector3 c = cam->ViewPosition();
        v.center = {c.x, c.y};
        // A size of zero or less falls back to 5, which keeps the view from collapsing.
        v.orthographicSize = cam->orthographicSize > 0 ? cam->orthographicSize : 5;
        v.rotation = cam->transform().eulerAngles().z;
        // Brings angles into the signed range: 350 becomes -10, while 180 stays.
        if (v.rotation > 180) v.rotation -= 360;
    }
    return v;
}

void WindowFrontEnd::DrawFrame() {
    FrameLayout frame = Layout();
    painter_->ResetStats();
    painter_->SetAdditive(false);
    // The clip is lifted before clearing so that the bars around the frame turn black too.
    painter_->SetClip(std::nullopt);
    painter_->Clear(Color::black());
    // With nothing to draw on, the draw call count keeps its earlier value.
    if (frame.width <= 0 || frame.height <= 0) return;
    painter_->SetClip(SDL_Rect{static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
                               static_cast<int>(frame.height)});
    // Uses the current runtime, not the attached one, so a screenshot works without Attach; with
    // no runtime a plain backdrop is drawn.
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt) world_->Draw(*rt, frame, CurrentView(), debugOverlay_);
    else painter_->FillRect(frame.x, frame.y, frame.width, frame.height, Color{0.07f, 0.08f, 0.1f, 1});
    if (rt) ui_->Draw(UI::System(), frame);
    // Set again because drawing the interface can change the clip for its own items.
    painter_->SetClip(SDL_Rect{static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
                               static_cast<int>(frame.height)});
    DrawOverlay(frame);
    // Queued drawing must go out while the frame's clip is in force and before the calls are
    // counted.
    painter_->Flush();
    painter_->SetClip(std::nullopt);
    lastDrawCalls_ = painter_->drawCalls();
}

void WindowFrontEnd::DrawOverlay(const FrameLayout& frame) {
    // Text size follows the frame height within limits: 720 gives 20, 1080 would give 30 but stops
    // at 22, and 360 gives 11 instead of 10.
    float px = std::clamp(frame.height / 36.0f, 11.0f, 22.0f);
    if (showFrameRate_) {
        std::string text = fmt::format("{:.0f} fps", framesPerSecond());
        float w = text_->LabelWidth(text, px);
        float x = frame.x + frame.width - w - px * 0.8f, y = frame.y + px * 0.4f;
        painter_->FillRoundedRect(x - px * 0.4f, y - px * 0.15f, w + px * 0.8f, px * 1.45f, px * 0.3f, Color{0, 0, 0, 0.55f});
        text_->Label(text, x, y, px, Color{0.6f, 1, 0.6f, 1});
    }
    if (debugOverlay_) {
        CameraView v = CurrentView();
        const auto& s = world_->stats();
        // World figures belong to the frame being drawn, but the draw call count shown is from the
        // previous one, since this frame is not finished yet.
        std::vector<std::string> lines = {
            fmt::format("view ({:.2f}, {:.2f}) size {:.2f} roll {:.1f}", v.center.x, v.center.y, v.orthographicSize,
                        v.rotation),
            fmt::format("figures {} shots {} beams {} particles {} arena {}", s.figures, s.orbs, s.beams, s.particles,
                        s.arena),
            fmt::format("time scale {} draw calls {}", Time::timeScale(), lastDrawCalls_),
        };
        // Places the block up from the bottom edge: with px 20 and three lines, the first starts
        // 78 + 10 = 88 pixels above it.
        float y = frame.y + frame.height - px * 1.3f * static_cast<float>(lines.size()) - px * 0.5f;
        painter_->FillRect(frame.x, y - px * 0.3f, frame.width * 0.5f, px * 1.3f * static_cast<float>(lines.size()) + px * 0.6f,
                           Color{0, 0, 0, 0.5f});
        for (const auto& l : lines) {
            text_->Label(l, frame.x + px * 0.5f, y, px * 0.9f, Color{1, 1, 1, 0.95f});
            y += px * 1.3f;
        }
    }
}

void WindowFrontEnd::Render() {
    if (!window_ || !renderer_) return;
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame after opening has no predecessor and adds no interval.
    if (lastRenderTicks_)
        fpsCounter_.Add(static_cast<float>(static_cast<double>(now - lastRenderTicks_) /
                                           static_cast<double>(SDL_GetPerformanceFrequency())));
    lastRenderTicks_ = now;
    DrawFrame();
    SDL_RenderPresent(renderer_);
    fonts_->NextFrame();
    ++framesRendered_;
}

// Draws and reads back before presenting, because the back buffer's contents are undefined after a
// present. It leaves the frame count and frame rate alone.
bool WindowFrontEnd::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        return false;
    };
    if (!renderer_) return fail("no window is open");
    DrawFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return fail(SDL_GetError());
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    // The message is copied at once, before later SDL calls can replace it.
    std::string msg = ok ? "" : SDL_GetError();
    if (ok) {
        const bool png = IsPngName(path);
        ok = (png ? IMG_SavePNG(s, path.string().c_str()) : SDL_SaveBMP(s, path.string().c_str())) == 0;
        if (!ok) msg = std::string("cannot write '") + path.string() + "': " + SDL_GetError();
    }
    // Reached whether or not reading and writing worked, so the surface is freed either way.
    SDL_FreeSurface(s);
    // Reading pixels leaves the back buffer in use: show what was drawn.
    SDL_RenderPresent(renderer_);
    return ok ? true : fail(msg);
}

}  // namespace engine
