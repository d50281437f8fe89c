// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "XvfbDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ColorPalette.h"
#include "engine/render/RenderHint.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A saved screenshot, read back.
class Picture {
public:
    // Converting to ARGB8888 gives At() one known pixel layout. If loading or converting fails,
    // surface_ stays null and ok() returns false.
    explicit Picture(const fs::path& p) {
        if (SDL_Surface* raw = SDL_LoadBMP(p.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    // The picture owns its surface and frees it here, so pass it by reference; Shot() builds the
    // returned object in place.
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // Pitch counts bytes, so the row is found with a byte pointer before the cast to pixels. There
    // is no range check: the picture must be ok() and x, y inside it. Alpha is reported as 1.
    Color At(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
        return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
    }
    // Looks at every second pixel of every second row, a quarter of the picture, which is enough
    // to tell a drawn scene from a blank one.
    int DistinctColours() const {
        std::set<uint32_t> seen;
        for (int y = 0; y < height(); y += 2)
            for (int x = 0; x < width(); x += 2) {
                Color c = At(x, y);
                seen.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                            static_cast<uint32_t>(c.b * 255));
            }
        return static_cast<int>(seen.size());
    }
    // The box is half open: x1 and y1 are not included, so (300, 380, 404, 430) covers 104 x 50
    // pixels.
    template <class F> int Count(int x0, int y0, int x1, int y1, F pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Straight-line distance in RGB with alpha left out: 0 for equal colours, about 1.73 from black to
// white.
float Distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.06f) {
    // The tolerance is a distance over the three channels together, so a single channel may use
    // all of it. Failures print both colours, which a plain bool would not.
    if (Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// One point serves as both anchors and as pivot, so size is the real size and pos is measured from
// that point of the parent. On the 1920 x 1080 canvas, size (600, 40) at anchor (0, 1) and pos
// (40, -40) covers x 40..640, y 1000..1040.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 anchor, Vector2 pos) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    auto* r = go->AddComponent<RectTransform>();
    r->SetAnchors(anchor, anchor);
    r->SetPivot(anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return go;
}

// A world and interface that use every kind of drawing, in a 1280 x 720 window
// (72 window pixels per world unit, 2/3 of a pixel per canvas pixel).
class WindowTest : public ::testing::Test {
protected:
    // Shared by BuildInterface() and the health bar test, so the expected pixels follow the
    // colours that are set.
    static constexpr Color kBarBack{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color kBarFill{0.9f, 0.1f, 0.1f, 1};

    // The order matters: display and audio driver first, then the runtime, its objects, and last
    // the window attached to it. A skip or failed assertion here leaves the test body out, but
    // TearDown() still runs.
    void SetUp() override {
        XvfbDisplay& x = XvfbDisplay::Shared();
        if (!x.ok()) GTEST_SKIP() << "no X server for the window tests: " << x.reason();
        x.Use();
        // SDL's dummy driver accepts sound without a sound device, so the tests also run on
        // machines that have none.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // OMBRELUX_TEST_SHOTS keeps the screenshots in that folder for a look.
        const char* keep = std::getenv("OMBRELUX_TEST_SHOTS");
        // A variable that is set but empty counts as not set.
        keep_ = keep && *keep;
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = keep_ ? fs::path(keep) : fs::temp_directory_path() / ("ombrelux-window-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        rt_ = std::make_unique<Runtime>();
        // Starts a new input frame in the runtime's input phase, numbered with the runtime's frame
        // count.
        rt_->AddHook(Phase::Input, [this] { Input::BeginFrame(rt_->frameCount()); }, -100);
        Input::Reset();
        BuildWorld();
        BuildInterface();
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.controlsFile = dir_ / "controls.json";
        std::string error;
        ASSERT_TRUE(window_.Open(o, error)) << error;
        window_.Attach(*rt_);
        // Runs one frame so that the scene has been through an update before a test takes its
        // first picture.
        Step();
    }

    // Undoes SetUp() in reverse: the window lets go of the runtime before the runtime is
    // destroyed, and input state is cleared for the next test.
    void TearDown() override {
        window_.Detach();
        window_.Close();
        rt_.reset();
        Input::Reset();
        std::error_code ec;
        // dir_ is still empty when SetUp() skipped early. Kept screenshots are not deleted, and
        // the error code stops a failed removal from throwing.
        if (!dir_.empty() && !keep_) fs::remove_all(dir_, ec);
    }

    // The camera sits at the origin and shows 10 units over 720 pixels, so world (x, y) lands on
    // window (640 + 72x, 360 - 72y). The pixel positions in the tests come from this; moving an
    // object here means working them out again.
    void BuildWorld() {
        GameObject* cam = GameObject::Create("Main Camera");
        camera_ = cam->AddComponent<Camera>();
        GameObject* bg = GameObject::Create("Background");
        auto* hint = bg->AddComponent<RenderHint>();
        hint->shape = RenderHint::Shape::Background;
        hint->colorId = 5;
        GameObject* ground = GameObject::Create("Ground");
        // One unit high and centred at -4.5, the slab fills window rows 648 to 720; the test reads
        // its middle, 684.
        ground->transform().SetPosition({0, -4.5f, 0});
        ground->AddComponent<BoxCollider2D>()->SetSize({30, 1});
        // At (-4, -2) the first fighter is centred on window (352, 504); the second, at (4, -2),
        // on (928, 504).
        player_ = Fighter("Player15", {-4, -2}, true);
        enemy_ = Fighter("NPC23", {4, -2}, false);  // close in hue to 15
        // Left at the origin, the shot is centred on window (640, 360).
        GameObject* shot = GameObject::Create("OfPlayer");
        auto* circle = shot->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.3f);
        circle->SetIsTrigger(true);
        GameObject* beam = GameObject::Create("Beam");
        beam->transform().SetPosition({0, 2, 0});
        beam->AddComponent<RenderHint>()->shape = RenderHint::Shape::Beam;
        auto* box = beam->AddComponent<BoxCollider2D>();
        box->SetSize({6, 0.6f});
        // The offset of half the length makes the beam start at its object and reach 6 units
        // right: window x 640 to 1072, centred on row 216.
        box->SetOffset({3, 0});
        box->SetIsTrigger(true);
        hitBox_ = GameObject::Create("HitBox");
        // The centre lands on window (208, 144). The tests read x 172, 36 pixels to the left,
        // where the box's edge is drawn.
        hitBox_->transform().SetPosition({-6, 3, 0});
        hitBox_->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->transform().SetPosition({-2, 3, 0});
        sparks_ = sparks->AddComponent<ParticleSystem>();
        // With no start on awake and a rate of zero, particles come from Emit() calls alone, so a
        // test can check their exact number.
        sparks_->playOnAwake = false;
        sparks_->rateOverTime = 0;
    }

    GameObject* Fighter(const std::string& name, Vector2 at, bool facingRight) {
        GameObject* f = GameObject::Create(name);
        f->transform().SetPosition({at.x, at.y, 0});
        // Flipping y and then turning by 180 degrees mirrors the figure left to right and keeps it
        // upright: (1, 2) becomes (1, -2), then (-1, 2).
        if (!facingRight) {
            f->transform().SetLocalScale({1, -1, 1});
            f->transform().SetEulerAngles({0, 0, 180});
        }
        // A kinematic body is not pulled down by gravity, so the fighters stay at the pixels the
        // tests read however many frames are stepped.
        f->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        f->AddComponent<CapsuleCollider2D>()->SetSize({1, 2});
        f->AddComponent<Animator>();
        return f;
    }

    // Canvas coordinates start at the bottom left of 1920 x 1080, window coordinates at the top
    // left of 1280 x 720: window x is 2/3 of canvas x, window y is 720 minus 2/3 of canvas y.
    void BuildInterface() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* bar = Box("HpBar", canvas, {600, 40}, {0, 1}, {40, -40});
        auto* back = bar->AddComponent<Image>();
        back->SetSprite("HpBarBg");
        back->SetColor(kBarBack);
        GameObject* fill = GameObject::Create("Fill", &bar->transform());
        // Stretched over the whole bar, so the fill amount alone decides where the red ends: 0.75
        // of 600 is 450 canvas pixels, or 300 in the window, from x 27 to 327.
        fill->AddComponent<RectTransform>()->Stretch();
        hpFill_ = fill->AddComponent<Image>();
        hpFill_->SetSprite("HpFill");
        hpFill_->SetColor(kBarFill);
        hpFill_->type = Image::Type::Filled;
        hpFill_->fillMethod = Image::FillMethod::Horizontal;
        hpFill_->SetFillAmount(0.75f);

        GameObject* coins = Box("Coins", canvas, {500, 80}, {1, 1}, {-40, -40});
        auto* t = coins->AddComponent<Text>();
        t->SetText("<color = yellow>250</color> <sprite=1>");
        t->fontSize = 60;
        t->alignment = Text::Alignment::MiddleLeft;

        // Buttons: window x 320..520 and 760..960, y 220..300.
        GameObject* play = Box("ButtonPlay", canvas, {300, 120}, {0.5f, 0.5f}, {-330, 150});
        auto* img = play->AddComponent<Image>();
        img->SetSprite("BtnGreen");
        img->SetColor({0.2f, 0.7f, 0.3f, 1});
        // Counts the clicks that reach the button; the click tests compare this number.
        play->AddComponent<Button>()->onClick.AddListener([this] { ++clicks_; });
        GameObject* locked = Box("ButtonLocked", canvas, {300, 120}, {0.5f, 0.5f}, {330, 150});
        auto* limg = locked->AddComponent<Image>();
        // Same sprite and colour as the play button, so a difference between the two in a picture
        // comes from the interactable state.
        limg->SetSprite("BtnGreen");
        limg->SetColor({0.2f, 0.7f, 0.3f, 1});
        locked->AddComponent<Button>()->SetInteractable(false);

        // An untinted sprite: canvas x 60..300, y 480..600 -> window x 40..200, y 320..400.
        GameObject* avatar = Box("Avatar", canvas, {240, 120}, {0, 0}, {60, 480});
        // No colour is set on purpose: the test checks how an image with a sprite but no tint is
        // drawn.
        avatar->AddComponent<Image>()->SetSprite("Avatar/15");

        GameObject* faded = Box("Faded", canvas, {200, 200}, {0, 0}, {40, 40});
        // The alpha sits on the parent and the white image on the child, so the test sees whether
        // a group's alpha reaches what is below it.
        faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        GameObject* white = GameObject::Create("White", &faded->transform());
        white->AddComponent<RectTransform>()->Stretch();
        white->AddComponent<Image>();

        GameObject* choice = Box("Choice", canvas, {300, 60}, {1, 0}, {-40, 400});
        choice->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
        dropdown_ = choice->AddComponent<Dropdown>();
        // Three entries, so the last one has index 2, the value the click test expects.
        dropdown_->AddOptions(std::vector<std::string>{"One", "Two", "Three"});

        GameObject* sw = Box("Switch", canvas, {80, 80}, {1, 0}, {-400, 40});
        sw->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.5f, 1});
        toggle_ = sw->AddComponent<Toggle>();
        GameObject* mark = GameObject::Create("Mark", &sw->transform());
        mark->AddComponent<RectTransform>()->Stretch();
        auto* markImg = mark->AddComponent<Image>();
        markImg->SetColor({1, 0.6f, 0, 1});
        // The orange mark covers the whole blue square, so one pixel in the middle tells on from
        // off.
        toggle_->SetGraphic(markImg);
        toggle_->SetIsOnWithoutNotify(false);
    }

    // Events are pumped before the runtime steps, so what Click() and Key() queued is seen in the
    // very next frame. Time advances by a fixed 1/60 s per frame: 40 frames are about 0.67 s
    // whatever the machine's speed.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            window_.PumpEvents();
            rt_->Step(1.0f / 60);
        }
    }

    Picture Shot(const std::string& name) {
        fs::path p = dir_ / (name + ".bmp");
        std::string error;
        // A failed save is reported without ending the test; the picture returned may then be
        // empty, which ok() tells.
        EXPECT_TRUE(window_.SaveScreenshot(p, &error)) << error;
        return Picture(p);
    }

    static void Push(const SDL_Event& e) {
        // SDL_PushEvent takes a pointer it may write to, and the queue keeps its own copy, so a
        // local copy is enough and the caller's event stays unchanged.
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    // Takes window pixels, not canvas ones. Press and release are merely queued here; nothing
    // happens until Step() pumps them.
    void Click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        // The event carries the id of the window under test, as a real click on it would.
        e.button.windowID = SDL_GetWindowID(window_.window());
        Push(e);
        e.type = SDL_MOUSEBUTTONUP;
        Push(e);
    }
    void Key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        // Real key events carry both a key code and a scancode, so the scancode is looked up to
        // match.
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.windowID = SDL_GetWindowID(window_.window());
        Push(e);
    }

    fs::path dir_;
    bool keep_ = false;
    std::unique_ptr<Runtime> rt_;
    WindowFrontEnd window_;
    // These pointers refer to objects of the runtime and are not owned here; they end with
    // rt_.reset() in TearDown().
    Camera* camera_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* enemy_ = nullptr;
    GameObject* hitBox_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    Image* hpFill_ = nullptr;
    Dropdown* dropdown_ = nullptr;
    Toggle* toggle_ = nullptr;
    int clicks_ = 0;
};

}  // namespace

TEST_F(WindowTest, DrawsTheWorldThroughTheCamera) {
    // The picture is taken without a step in between, so all 20 particles are still there to be
    // counted.
    sparks_->Emit(20);
    Picture pic = Shot("world");
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.width(), 1280);
    ASSERT_EQ(pic.height(), 720);
    EXPECT_GT(pic.DistinctColours(), 50);

    // The background field: sky at the top, lighter towards the bottom.
    ColorPalette::Field field = ColorPalette::Background(5);
    // Row 2 is almost at the top edge, hence close to the field's top colour.
    EXPECT_TRUE(Near(pic.At(1100, 2), field.top, 0.08f));
    // The ground slab (a static solid collider), centred 4.5 units down.
    EXPECT_TRUE(Near(pic.At(640, 684), {0.22f, 0.2f, 0.19f, 1}, 0.12f));
    // Fighters in their colours, the second one turned to the opposite hue as
    // its own is too close to the first's; each faces the other (the nose on
    // the facing side of the head).
    EXPECT_TRUE(Near(pic.At(352, 560), ColorPalette::FromId(15)));
    EXPECT_TRUE(Near(pic.At(928, 560), ColorPalette::Opposite(ColorPalette::FromId(23))));
    EXPECT_GT(Distance(pic.At(352, 560), pic.At(928, 560)), 0.4f);
    // The points lie 30 or 31 pixels, about 0.42 units, to either side of the body's centre line,
    // at head height. For the enemy the signs are swapped because it faces left. The dark nose
    // must be on the facing side, with sky on the other.
    Color playerNose = pic.At(352 + 30, 460), playerBack = pic.At(352 - 31, 460);
    Color enemyNose = pic.At(928 - 30, 460), enemyBack = pic.At(928 + 31, 460);
    EXPECT_LT(playerNose.r + playerNose.g + playerNose.b, 1.2f);
    EXPECT_LT(enemyNose.r + enemyNose.g + enemyNose.b, 1.2f);
    EXPECT_GT(playerBack.r + playerBack.g + playerBack.b, 1.4f);  // the sky behind
    EXPECT_GT(enemyBack.r + enemyBack.g + enemyBack.b, 1.4f);
    // The shot glows white at its centre; the beam is bright along its whole length.
    Color shot = pic.At(640, 360);
    // The three channels add up to 3 for pure white, so 2.6 demands nearly white.
    EXPECT_GT(shot.r + shot.g + shot.b, 2.6f);
    // Near the start, at the exact middle (640 + 216) and near the end of the beam, which stops at
    // 1072.
    for (int x : {660, 856, 1050}) {
        Color beam = pic.At(x, 216);
        EXPECT_GT(beam.r + beam.g + beam.b, 2.4f) << x;
    }
    EXPECT_TRUE(Near(pic.At(1110, 216), pic.At(1110, 260), 0.05f));  // past the beam's end: sky again
    // The counts tell how many things of each kind were drawn, which catches an object drawn twice
    // or left out where single pixels would not.
    EXPECT_EQ(window_.worldStats().figures, 2);
    EXPECT_EQ(window_.worldStats().orbs, 1);
    EXPECT_EQ(window_.worldStats().beams, 1);
    EXPECT_EQ(window_.worldStats().particles, 20);
    // A trigger box without a hint is not drawn outside the debug overlay.
    EXPECT_TRUE(Near(pic.At(172, 144), pic.At(160, 144), 0.02f));

    // The same pixel that showed sky a moment ago must now show the yellow outline.
    window_.SetDebugOverlay(true);
    Picture debug = Shot("debug");
    Color outline = debug.At(172, 144);
    EXPECT_TRUE(outline.r > 0.8f && outline.g > 0.7f && outline.b < 0.5f) << outline.r << " " << outline.g << " " << outline.b;
    // The figure's name and state sit above its head.
    EXPECT_GT(debug.Count(300, 380, 404, 430, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 10);
}

TEST_F(WindowTest, CameraZoomAndShakeMoveTheView) {
    // A camera moved one unit to the right shows the world 72 pixels further left, so the shot is
    // expected at 640 - 72.
    camera_->shakeOffset = {1, 0, 0};
    Picture shaken = Shot("shaken");
    Color atShot = shaken.At(640 - 72, 360);
    EXPECT_GT(atShot.r + atShot.g + atShot.b, 2.6f);
    // Cleared so that the shake does not shift the zoomed picture as well.
    camera_->shakeOffset = {};
    camera_->orthographicSize = 2.5f;  // zoomed in twice: 144 px per unit
    camera_->transform().SetPosition({-4, -2, 0});
    Picture zoomed = Shot("zoomed");
    // With the camera on the player, the body reaches 144 pixels down and 72 to each side. At the
    // old zoom it would reach 72 and 36, so both points lie on it only if the zoom took effect.
    EXPECT_TRUE(Near(zoomed.At(640, 360 + 100), ColorPalette::FromId(15)));
    EXPECT_TRUE(Near(zoomed.At(640 - 60, 360 + 100), ColorPalette::FromId(15)));
}

TEST_F(WindowTest, HealthBarFollowsItsFillAndTextsKeepTheirTags) {
    Picture full = Shot("bar75");
    // Bar: canvas x 40..640, y 1000..1040, so window x 27..427, y 27..53.
    EXPECT_TRUE(Near(full.At(227, 45), kBarFill));
    EXPECT_TRUE(Near(full.At(387, 45), kBarBack));
    // 0.3 of the bar is 120 window pixels, so the fill now ends at x 147: 100 is still red, while
    // 227, red before, shows the back.
    hpFill_->SetFillAmount(0.3f);
    Picture hit = Shot("bar30");
    EXPECT_TRUE(Near(hit.At(100, 45), kBarFill));
    EXPECT_TRUE(Near(hit.At(227, 45), kBarBack));
    EXPECT_TRUE(Near(hit.At(387, 45), kBarBack));

    // "<color = yellow>250</color> <sprite=1>": yellow digits and a gem icon.
    // Coins text: canvas x 1380..1880, y 960..1040 -> window x 920..1253, y 27..80.
    int yellow = full.Count(920, 27, 1253, 80, [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b < 0.3f; });
    int gem = full.Count(920, 27, 1253, 80, [](Color c) { return c.b > 0.75f && c.g > 0.5f && c.r < 0.5f; });
    // The digits' colour has low blue and the gem's has high blue, so no pixel can count for both.
    // The limits are low because thin glyph edges blend with the background.
    EXPECT_GT(yellow, 40);
    EXPECT_GT(gem, 20);

    // A control that does not react is dimmed; a canvas group halves its image.
    Color live = full.At(420, 280), dim = full.At(860, 280);
    EXPECT_TRUE(Near(live, {0.2f, 0.7f, 0.3f, 1}));
    // Both points lie at the same place within their button, so the positions compare like with
    // like.
    EXPECT_LT(dim.g, live.g - 0.2f);
    // An untinted sprite is a see-through panel: the sky shows through, lightened.
    Color sky = full.At(220, 360), panel = full.At(120, 380);
    // The sky is read 20 pixels to the right of the panel. The panel must be lighter than that,
    // yet stay below 0.9, since a solid white one would hide the sky.
    EXPECT_GT(panel.r, sky.r + 0.05f);
    EXPECT_LT(panel.r, 0.9f);
    Color faded = full.At(60, 660);
    // White at half strength gives 0.5 plus half of what lies behind, so red must fall between the
    // background and full white.
    EXPECT_GT(faded.r, 0.45f);
    EXPECT_LT(faded.r, 0.85f);
}

TEST_F(WindowTest, InterfaceSkeletonsAndParticlesAreDrawnWhileTheyPlay) {
    // Canvas x 800..1120, y 120..360 -> window x 533..747, y 480..640: clear sky between the fighters.
    auto changed = [](const Picture& a, const Picture& b) {
        // Every second pixel each way makes 107 x 80, or 8560, samples; the limits below are
        // counts out of these.
        int n = 0;
        for (int y = 480; y < 640; y += 2)
            for (int x = 533; x < 747; x += 2) n += Distance(a.At(x, y), b.At(x, y)) > 0.15f;
        return n;
    };
    Picture before = Shot("effects-before");
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* figure = Box("Figure", canvas, {160, 240}, {0, 0}, {880, 120});
    auto* skeleton = figure->AddComponent<SkeletonGraphic>();
    skeleton->SetColor({1, 0.5f, 0.1f, 1});
    auto data = std::make_shared<SkeletonData>();
    // The clip lengths matter: "tap" lasts 0.3 s and is played once, so the 40 frames stepped
    // later outlast it.
    data->AddAnimation("idle", 1);
    data->AddAnimation("tap", 0.3f);
    skeleton->startingAnimation = "idle";
    skeleton->skeleton().SetSkeletonData(data);
    // One frame lets the new component start its "idle" animation before it is drawn.
    Step();
    Picture figureShot = Shot("effects-figure");
    EXPECT_GT(changed(before, figureShot), 200);

    // A tap shows a ring for its clip's length, then nothing.
    skeleton->skeleton().SetAnimation(0, "tap", false);
    Step(2);
    EXPECT_GT(changed(before, Shot("effects-tap")), 20);
    Step(40);
    // A handful of samples may differ, but the ring and the figure must be gone from the area.
    EXPECT_LT(changed(before, Shot("effects-tap-over")), 5);
    // Switched off so that the change measured next comes from the particles alone.
    skeleton->SetEnabled(false);

    // (960, 240) is the middle of the compared area, so particles flying in all directions stay
    // inside it at first.
    GameObject* emitter = Box("Sparks", canvas, {10, 10}, {0, 0}, {960, 240});
    auto& ps = emitter->AddComponent<UIParticles>()->system();
    ps.playOnAwake = false;
    // Equal limits give every particle the same speed: at 150 per second, five frames carry it
    // 12.5.
    ps.startSpeedMin = ps.startSpeedMax = 150;
    ps.startSize = 20;
    ps.spreadAngle = 360;
    ps.rateOverTime = 0;
    // With the rate at zero, this burst is the sole source of particles.
    ps.Emit(40);
    Step(5);
    EXPECT_GT(changed(before, Shot("effects-particles")), 30);
}

TEST_F(WindowTest, ClicksPressButtonsTogglesAndDropDowns) {
    Click(420, 260);  // the play button: canvas (630, 690)
    // The extra frames give the queued press and release time to pass through the interface before
    // the count is read.
    Step(3);
    EXPECT_EQ(clicks_, 1);
    Click(860, 260);  // the locked one does nothing
    // Same steps as for the play button, so an unchanged count means the click was refused and not
    // merely late.
    Step(3);
    EXPECT_EQ(clicks_, 1);

    // Toggle: canvas x 1440..1520, y 40..120 -> window x 960..1013, y 640..693.
    EXPECT_FALSE(toggle_->isOn());
    Picture off = Shot("toggle-off");
    Click(986, 666);
    Step(3);
    EXPECT_TRUE(toggle_->isOn());
    Picture on = Shot("toggle-on");
    // Both pictures are read at the pixel that was clicked: blue base before, orange mark after.
    EXPECT_TRUE(Near(off.At(986, 666), {0.1f, 0.1f, 0.5f, 1}));
    EXPECT_TRUE(Near(on.At(986, 666), {1, 0.6f, 0, 1}));

    // Drop-down: canvas x 1580..1880, y 400..460 -> window x 1053..1253, y 413..453.
    Click(1150, 433);
    Step(3);
    EXPECT_TRUE(dropdown_->isExpanded());
    Step();  // the list is drawn, so its rows can be hit
    // Each row is as high as the closed box, 40 window pixels. Two rows and a half below its
    // bottom edge at 453 is y 553, the middle of the third row.
    Click(1150, 453 + 40 * 2 + 20);  // the third row, below the closed box
    Step(3);
    EXPECT_FALSE(dropdown_->isExpanded());
    EXPECT_EQ(dropdown_->value(), 2);
}

TEST_F(WindowTest, KeysDriveTheButtonsTheJoystickAndTheWindow) {
    Key(SDLK_j, true);
    Key(SDLK_d, true);
    // A single step, because GetButtonDown() reports the frame of the press; after another frame
    // the check would come too late.
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Att"));
    EXPECT_FLOAT_EQ(Input::Horizontal(), 1);
    Key(SDLK_j, false);
    Key(SDLK_d, false);
    Key(SDLK_ESCAPE, true);
    // The releases and Escape are handled in one frame, so the button's release, the back key and
    // the centred stick can all be read together.
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Att"));
    EXPECT_TRUE(Input::GetBackDown());
    EXPECT_FLOAT_EQ(Input::Horizontal(), 0);
    // Escape means back in the game and must not close the window.
    EXPECT_FALSE(window_.ShouldQuit());

    // F3 shows the frame rate in the top right corner.
    Picture before = Shot("fps-off");
    Key(SDLK_F3, true);
    // The frame rate needs several frames to be measured, so half a second of game time is run
    // first.
    Step(30);
    EXPECT_TRUE(window_.showFrameRate());
    EXPECT_GT(window_.framesPerSecond(), 0);
    Picture after = Shot("fps-on");
    int changed = 0;
    // The coin label reaches into this corner too, but it is the same in both pictures, so just
    // the new figures are counted.
    for (int y = 5; y < 40; ++y)
        for (int x = 1150; x < 1280; ++x) changed += Distance(before.At(x, y), after.At(x, y)) > 0.2f;
    EXPECT_GT(changed, 30);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The quit request takes effect when the event is pumped, hence the step before the check.
    Step();
    EXPECT_TRUE(window_.ShouldQuit());
}

TEST_F(WindowTest, AWindowOfAnotherShapeIsLetterboxed) {
    // The new size is narrower than 16:9, so the width limits the frame: 1000 x 9 / 16 is 562.5
    // rows, with about 119 left over above and below.
    SDL_SetWindowSize(window_.window(), 1000, 800);
    Step(2);
    Picture pic = Shot("letterbox");
    ASSERT_EQ(pic.width(), 1000);
    ASSERT_EQ(pic.height(), 800);
    // A 1000 x 563 frame from y 118: black bars above and below.
    EXPECT_TRUE(Near(pic.At(500, 50), Color::black(), 0.01f));
    EXPECT_TRUE(Near(pic.At(500, 760), Color::black(), 0.01f));
    EXPECT_FALSE(Near(pic.At(500, 300), Color::black(), 0.05f));
    // A click still lands on the play button: canvas (630, 690) in the smaller frame.
    Vector2 c = window_.Layout().CanvasToWindow({630, 690}, Canvas::kReferenceResolution);
    // Canvas (630, 690) lands near window (328, 321) here. The layout is asked for the position,
    // so the test follows the same mapping as the drawing.
    Click(static_cast<int>(c.x), static_cast<int>(c.y));
    Step(3);
    EXPECT_EQ(clicks_, 1);
}

TEST(SoundTest, VoicesPlayGeneratedClipsAndMusicLoops) {
    // Set before the device is opened, because SDL picks its audio driver at that point.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the runtime further down, so it outlives the sound system that holds a
    // pointer to it.
    SdlAudioBackend audio;
    std::string error;
    if (!audio.Open(error)) GTEST_SKIP() << error;
    AudioClip punch("Sound/punch", 0.5f), shot("Sound/shot", 0.5f), music("Music/Fight1", 150);
    EXPECT_FALSE(SdlAudioBackend::IsMusic(punch, false));
    EXPECT_TRUE(SdlAudioBackend::IsMusic(music, true));
    // Without the "Music/" prefix, a looping clip of this length is still taken as music.
    EXPECT_TRUE(SdlAudioBackend::IsMusic(AudioClip("Theme", 60), true));

    audio.Play(3, punch, 1, false);
    EXPECT_TRUE(audio.IsSounding(3));
    int first = audio.ChannelOf(3);
    // Volume zero must still take a channel, so the voice counts as sounding although nothing is
    // heard.
    audio.Play(4, shot, 0, false);  // switched off by the player: plays silently
    EXPECT_TRUE(audio.IsSounding(4));
    EXPECT_NE(audio.ChannelOf(4), first);
    audio.Play(3, shot, 1, false);  // a new clip cuts the voice's old one
    EXPECT_TRUE(audio.IsSounding(3));
    // Two clips were used in three calls: the second use of the shot finds its samples already
    // made.
    EXPECT_EQ(audio.cachedSounds(), 2u);
    audio.Stop(3);
    EXPECT_FALSE(audio.IsSounding(3));

    audio.Play(1, music, 1, true);
    // Real time, not stepped frames: the audio device runs on its own, and the music must still be
    // playing after 0.3 s.
    SDL_Delay(300);
    EXPECT_TRUE(audio.IsSounding(1));
    audio.Stop(1);
    EXPECT_FALSE(audio.IsSounding(1));

    // Through the runtime's sound system.
    Runtime rt;
    AudioSystem& sys = rt.Get<AudioSystem>();
    sys.RegisterClip("Sound/clickButtonPopup", 0.2f);
    sys.SetBackend(&audio);
    // The clip has to be registered and the backend set first, as the effect is asked for by name.
    EXPECT_TRUE(sys.PlayEffect("Sound/clickButtonPopup", 1));
    // Punch, shot, music and now the click: the music track is counted in the cache as well.
    EXPECT_EQ(audio.cachedSounds(), 4u);
    EXPECT_EQ(audio.droppedCount(), 0);
    // Detached while both objects still exist, so the sound system keeps no pointer to the backend
    // during teardown.
    sys.SetBackend(nullptr);
}

#endif  // OMBRELUX_HAS_WINDOW
