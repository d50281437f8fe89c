// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ColorPalette.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RenderHint.h"
#include "engine/render/UIPainter.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Checks the arithmetic and choices behind drawing without drawing anything: fitting the frame
// into a window, converting between canvas, world and window points, picking colours, cutting and
// turning image shapes, and guessing an object's shape from its components. The tests compare
// returned numbers, points and enum values. Those that create game objects keep a local Runtime
// alive while they use them. The polygon helper here sums cross products around the outline,
// wrapping from the last point to the first, and takes the absolute value so that the winding
// direction does not matter.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

// Straight-line distance in RGB, with alpha ignored. For channels from 0 to 1 the largest result
// is about 1.73, which gives the thresholds below their scale.
float ColorDistance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace

TEST(FrameLayoutTest, FitsA16By9FrameCentredInAnyWindow) {
    struct Case {
        int w, h;
        float x, y, fw, fh;
    } cases[] = {
        {1280, 720, 0, 0, 1280, 720},    // exact
        {1600, 720, 160, 0, 1280, 720},  // wider: bars left and right
        {1280, 1000, 0, 140, 1280, 720}, // taller: bars above and below
        {0, 720, 0, 0, 0, 0},            // minimised
    };
    for (const auto& c : cases) {
        // The tighter side sets the size and the rest is split evenly. At 1600 x 720 the height
        // allows 720 * 16 / 9 = 1280 across, and the spare 320 leaves 160 on each side; at 1280 x
        // 1000 the spare 280 leaves 140 above and below.
        FrameLayout f = FrameLayout::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(f.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(f.y, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(f.width, c.fw) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(f.height, c.fh) << c.w << "x" << c.h;
    }
}

TEST(FrameLayoutTest, CanvasMapsBothWaysAndAgreesWithTheInterfaceHitTest) {
    const Vector2 canvas{1920, 1080};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1600, 720}, std::pair{1000, 1000}}) {
        FrameLayout f = FrameLayout::Fit(w, h);
        for (Vector2 p : {Vector2{0, 0}, Vector2{1920, 1080}, Vector2{300, 900}}) {
            Vector2 win = f.CanvasToWindow(p, canvas);
            Vector2 back = f.WindowToCanvas(win, canvas);
            EXPECT_NEAR(back.x, p.x, 0.01f);
            EXPECT_NEAR(back.y, p.y, 0.01f);
            // The interface hit test does its own conversion, so it is compared with the layout
            // here; if they drifted apart, clicks would land beside what is drawn. The tolerance
            // is looser than for the round trip and lets them differ by about a canvas pixel.
            Vector2 ui = UISystem::ScreenToCanvas(win, {static_cast<float>(w), static_cast<float>(h)}, canvas);
            EXPECT_NEAR(ui.x, p.x, 1.5f) << w << "x" << h;
            EXPECT_NEAR(ui.y, p.y, 1.5f) << w << "x" << h;
        }
        // Canvas origin is bottom left; the window's is top left.
        EXPECT_NEAR(f.CanvasToWindow({0, 0}, canvas).y, f.y + f.height, 0.5f);
    }
}

TEST(FrameLayoutTest, CameraViewFillsTheFrameHeightAndTurnsWithTheRoll) {
    FrameLayout f = FrameLayout::Fit(1280, 720);
    // The 4 is half the visible height in world units, so 8 units fill 720 pixels, or 90 pixels
    // per unit. The top edge is at -1 + 4 = 3, and the right edge is 4 * 16 / 9 = 7.11 units, or
    // 640 pixels, from the centre.
    CameraView v{{3, -1}, 4, 0};
    Vector2 c = f.WorldToWindow({3, -1}, v);
    EXPECT_FLOAT_EQ(c.x, 640);
    EXPECT_FLOAT_EQ(c.y, 360);
    EXPECT_FLOAT_EQ(f.WorldToWindow({3, 3}, v).y, 0);           // top edge
    EXPECT_FLOAT_EQ(f.WorldToWindow({3 + 4 * 16.0f / 9, -1}, v).x, 1280);  // right edge
    v.rotation = 90;  // rolled a quarter turn anticlockwise: its up is world -x, so world +x shows below
    Vector2 r = f.WorldToWindow({4, -1}, v);
    EXPECT_NEAR(r.x, 640, 0.01f);
    // One world unit from the camera centre is 90 pixels, now straight down.
    EXPECT_NEAR(r.y, 360 + 90, 0.01f);
    Vector2 back = f.WindowToWorld(r, v);
    EXPECT_NEAR(back.x, 4, 1e-4f);
    EXPECT_NEAR(back.y, -1, 1e-4f);
}

TEST(ColorPaletteTest, IdsGiveStableAndClearlyDifferentColours) {
    EXPECT_EQ(ColorPalette::FromId(18), ColorPalette::FromId(18));
    // Neighbouring ids are compared because they are the likeliest to be mistaken for each other;
    // the range takes in four-digit ids such as 1003.
    for (int id = 0; id < 1030; ++id) EXPECT_GT(ColorDistance(ColorPalette::FromId(id), ColorPalette::FromId(id + 1)), 0.15f) << id;
    EXPECT_EQ(ColorPalette::FromName("OfPlayer"), ColorPalette::FromName("OfPlayer"));
    EXPECT_NE(ColorPalette::FromName("OfPlayer"), ColorPalette::FromName("OfEnemy"));
    for (int id : {0, 15, 23, 40, 1003}) {
        Color c = ColorPalette::FromId(id);
        EXPECT_GT(ColorDistance(c, ColorPalette::Opposite(c)), 0.5f) << id;
    }
    Color grey = ColorPalette::Opposite({0.5f, 0.5f, 0.5f, 1});
    // Inverting mid grey gives the same grey back, so Opposite has to answer with something else,
    // here a clearly bluish colour.
    EXPECT_GT(grey.b, grey.r + 0.2f);
}

TEST(ColorPaletteTest, NumbersInNamesAndBackgroundIndexesWrap) {
    EXPECT_EQ(ColorPalette::NumberIn("Player18"), 18);
    EXPECT_EQ(ColorPalette::NumberIn("Character_1003(Clone)"), 1003);
    EXPECT_EQ(ColorPalette::NumberIn("NoNumber"), -1);
    // A number too large for an int gives the same -1 as a name without digits.
    EXPECT_EQ(ColorPalette::NumberIn("x99999999999999"), -1);
    const int n = ColorPalette::kBackgroundCount;
    EXPECT_EQ(ColorPalette::Background(3).top, ColorPalette::Background(3 + n).top);
    // Negative indexes wrap from the end. In C++ -1 % n is -1, so a bare remainder would not do.
    EXPECT_EQ(ColorPalette::Background(-1).top, ColorPalette::Background(n - 1).top);
    std::set<float> tops;
    // Red and green are folded into one number so that a set can count distinct colours; two
    // backgrounds whose tops differ only in blue would count as one and fail the test.
    for (int i = 0; i < n; ++i) tops.insert(ColorPalette::Background(i).top.r + ColorPalette::Background(i).top.g * 10);
    EXPECT_EQ(static_cast<int>(tops.size()), n);
}

TEST(FillShapeTest, FilledImagesCoverTheirFillAmount) {
    Runtime rt;
    GameObject* go = GameObject::Create("Bar");
    Image* img = go->AddComponent<Image>();
    // Square, so that a radial sweep's share of the angle is its share of the area at these amounts.
    const float x = 10, y = 20, w = 150, h = 150, full = w * h;
    struct Case {
        Image::Type type;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float expectedShare;
    } cases[] = {
        {Image::Type::Simple, Image::FillMethod::Horizontal, 0, true, 0.3f, 1},
        {Image::Type::Filled, Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {Image::Type::Filled, Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3f},
        {Image::Type::Filled, Image::FillMethod::Vertical, 0, true, 0.6f, 0.6f},
        {Image::Type::Filled, Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {Image::Type::Filled, Image::FillMethod::Radial360, 2, false, 0.5f, 0.5f},
        {Image::Type::Filled, Image::FillMethod::Radial360, 1, true, 0.75f, 0.75f},
        {Image::Type::Filled, Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f},
        {Image::Type::Filled, Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {Image::Type::Filled, Image::FillMethod::Radial90, 0, true, 1.0f, 1.0f},
        {Image::Type::Filled, Image::FillMethod::Horizontal, 0, true, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        img->type = c.type;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        auto pts = UIPainter::FillShape(*img, x, y, w, h);
        // Fewer than three points enclose nothing, which covers a shape that comes back empty for
        // amount 0.
        float share = pts.size() >= 3 ? Area(pts) / full : 0;
        // A Simple image ignores its amount, so 0.3 still covers everything. For the others the
        // share follows the amount: a quarter sweep of the 150 x 150 square covers 5625 of its
        // 22500.
        EXPECT_NEAR(share, c.expectedShare, 0.01f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        // The area alone would not notice a shape of the right size lying partly outside the
        // image.
        for (const Vector2& p : pts) {
            EXPECT_GE(p.x, x - 0.01f);
            EXPECT_LE(p.x, x + w + 0.01f);
            EXPECT_GE(p.y, y - 0.01f);
            EXPECT_LE(p.y, y + h + 0.01f);
        }
    }
    // A left-origin bar keeps its left edge; a right-origin one its right edge.
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->SetFillAmount(0.5f);
    img->fillOrigin = 0;
    // These checks depend on the point order: the first point lies on the left edge and the second
    // on the right. At half fill the bar spans 10 to 85 from the left origin, and 85 to 160 from
    // the right.
    EXPECT_FLOAT_EQ(UIPainter::FillShape(*img, x, y, w, h)[0].x, x);
    img->fillOrigin = 1;
    EXPECT_FLOAT_EQ(UIPainter::FillShape(*img, x, y, w, h)[1].x, x + w);
}

TEST(RotateShapeTest, ImagesTurnAboutTheirCentre) {
    struct Case {
        float degrees;
        Vector2 expected;  // where the point right of the centre goes (y down)
    } cases[] = {{0, {20, 10}}, {90, {10, 0}}, {-90, {10, 20}}, {180, {0, 10}}, {-45 * 4, {0, 10}}, {-45 * 120, {20, 10}}};
    for (const auto& c : cases) {
        std::vector<Vector2> shape = {{20, 10}};
        // With y pointing down, a positive angle turns anticlockwise as seen on screen: 90 degrees
        // takes (20, 10) to (10, 0), above the centre. Angles beyond a full turn are fine: -45 *
        // 120 is -5400, exactly fifteen turns back to the start.
        UIPainter::Rotate(shape, {10, 10}, c.degrees);
        EXPECT_NEAR(shape[0].x, c.expected.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(shape[0].y, c.expected.y, 1e-3f) << c.degrees;
    }
}

TEST(WorldShapeGuessTest, ObjectsAreDrawnByWhatTheyAre) {
    Runtime rt;
    using S = RenderHint::Shape;
    GameObject* fighter = GameObject::Create("NPC40");
    fighter->AddComponent<Rigidbody2D>();
    fighter->AddComponent<CapsuleCollider2D>();
    fighter->AddComponent<Animator>();
    EXPECT_EQ(WorldPainter::ShapeOf(*fighter), S::Figure);
    // Without a hint the colour follows the number in the object's name.
    EXPECT_EQ(WorldPainter::ColorOf(*fighter), ColorPalette::FromId(40));

    GameObject* shot = GameObject::Create("OfEnemy");
    shot->AddComponent<Rigidbody2D>();
    shot->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(WorldPainter::ShapeOf(*shot), S::Orb);

    GameObject* hitBox = GameObject::Create("AtkBox");
    // A trigger box with no body is hidden, whereas the solid box below is drawn as part of the
    // arena.
    hitBox->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(WorldPainter::ShapeOf(*hitBox), S::Hidden);

    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider2D>();
    EXPECT_EQ(WorldPainter::ShapeOf(*wall), S::Box);
    // Switching the collider off must also stop the wall from being drawn.
    wall->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(WorldPainter::ShapeOf(*wall), S::Hidden);

    GameObject* moving = GameObject::Create("Crate");
    moving->AddComponent<Rigidbody2D>();
    moving->AddComponent<BoxCollider2D>();
    EXPECT_EQ(WorldPainter::ShapeOf(*moving), S::Hidden);  // a moving solid box is no part of the arena

    // The hint goes on the same object that was hidden above, which shows that it overrides both
    // the guessed shape and the colour.
    auto* hint = hitBox->AddComponent<RenderHint>();
    hint->shape = S::Beam;
    hint->colorId = 7;
    EXPECT_EQ(WorldPainter::ShapeOf(*hitBox), S::Beam);
    EXPECT_EQ(WorldPainter::ColorOf(*hitBox), ColorPalette::FromId(7));

    Templates::Register("Background/3", [] { return GameObject::Create("3"); });
    GameObject* bg = Templates::Instantiate("Background/3");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(WorldPainter::ShapeOf(*bg), S::Background);
    // Templates are registered by name for the whole program, so this one is removed before other
    // tests run.
    Templates::Unregister("Background/3");

    GameObject* ui = GameObject::Create("Panel");
    // The RectTransform decides here: the same solid box without it was drawn as a wall.
    ui->AddComponent<RectTransform>();
    ui->AddComponent<BoxCollider2D>();
    EXPECT_EQ(WorldPainter::ShapeOf(*ui), S::Hidden);
}

#endif  // OMBRELUX_HAS_WINDOW
