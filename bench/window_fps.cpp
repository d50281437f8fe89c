// Frames per second of the window front end: a fight-like scene (two figures
// moving, shots, a growing beam, particles, bars, texts and skill buttons)
// stepped and drawn each frame. Needs a display; under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/default/bench/bench_window_fps
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderHint.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct Pace : Component {
    float speed = 1, range = 3, phase = 0;
    Vector3 origin;
    void Start() override { origin = transform().position(); }
    void Update() override {
        float t = Time::time() * speed + phase;
        transform().SetPosition(origin + Vector3{std::sin(t) * range, std::fabs(std::sin(t * 2)) * 0.5f, 0});
    }
};

// Stretches the beam from 2 to 16 units in about 2.3 seconds (14 / 6), then lets it snap back to
// 2. Both pointers are used unchecked, so they must be set before the first step.
struct Grow : Component {
    BoxCollider2D* box = nullptr;
    ParticleSystemRenderer* look = nullptr;
    void Update() override {
        float len = 2 + std::fmod(Time::time() * 6, 14.0f);
        box->SetSize({len, 0.8f});
        // Moving the centre by half the length keeps the near end at the object: at length 10 the
        // box spans 0 to 10.
        box->SetOffset({len * 0.5f, 0});
        look->lengthScale = len;
    }
};

// Changes the bars and texts every frame, so the measured frames include text formatting and
// interface updates. BuildScene must fill in all four pointers before the first step, as Update()
// does not check them.
struct Hud : Component {
    Image* hp[2] = {};
    Text* clock = nullptr;
    Text* combo = nullptr;
    void Update() override {
        float t = Time::time();
        // Half plus or minus half keeps both fills within 0 to 1; the different speeds keep the
        // bars from moving in step.
        hp[0]->SetFillAmount(0.5f + 0.5f * std::cos(t * 0.7f));
        hp[1]->SetFillAmount(0.5f + 0.5f * std::sin(t * 0.9f));
        // Counts down from 210 seconds: at t = 65.5 the cast gives 65, 145 remain, and the clock
        // reads "2:25".
        int left = 210 - static_cast<int>(t);
        clock->SetText(fmt::format("{}:{:02}", left / 60, left % 60));
        // The number runs from 0 to 19 and changes three times a second; the size and colour tags
        // make the text more than a plain string.
        combo->SetText(fmt::format("<size=90><color=#ffcc00>{}</color></size> HIT", static_cast<int>(t * 3) % 20));
    }
};

// The same point serves as both anchors and as the pivot, so `pos` is the distance from that point
// of the parent to the same point of the box. An anchor of {1, 0} with a negative x therefore
// places a box inwards from the right edge.
GameObject* UiBox(const std::string& name, GameObject* parent, Vector2 size, Vector2 anchor, Vector2 pos) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    auto* r = go->AddComponent<RectTransform>();
    r->SetAnchors(anchor, anchor);
    r->SetPivot(anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return go;
}

// Objects are created here without being handed a Runtime, so BM_WindowFrame constructs one before
// calling this.
void BuildScene() {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* bg = GameObject::Create("Background")->AddComponent<RenderHint>();
    bg->shape = RenderHint::Shape::Background;
    bg->colorId = 3;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -4.5f, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({30, 1});
    for (int i = 0; i < 2; ++i) {
        GameObject* f = GameObject::Create(i == 0 ? "Player18" : "NPC40");
        f->transform().SetPosition({i == 0 ? -3.0f : 3.0f, -2.5f, 0});
        // A kinematic body is not pulled by gravity, which would otherwise work against the
        // positions that Pace sets.
        f->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        f->AddComponent<CapsuleCollider2D>()->SetSize({0.3f, 1.7f});
        f->AddComponent<Animator>();
        auto* pace = f->AddComponent<Pace>();
        pace->range = 2;
        // 3 radians is almost half a cycle, so the two figures move in nearly opposite directions.
        pace->phase = i * 3.0f;
    }
    // Six shots from (-6, 1) to (4, -1), with names alternating between the two sides; each has
    // its own phase, so they do not move as one block.
    for (int i = 0; i < 6; ++i) {
        GameObject* s = GameObject::Create(i % 2 ? "OfEnemy" : "OfPlayer");
        s->transform().SetPosition({-6.0f + i * 2.0f, 1.0f - i * 0.4f, 0});
        auto* c = s->AddComponent<CircleCollider2D>();
        c->SetRadius(0.25f);
        c->SetIsTrigger(true);
        auto* pace = s->AddComponent<Pace>();
        pace->speed = 2;
        pace->phase = static_cast<float>(i);
    }
    GameObject* beam = GameObject::Create("Kame");
    beam->transform().SetPosition({-7, 2.5f, 0});
    beam->AddComponent<RenderHint>()->shape = RenderHint::Shape::Beam;
    auto* box = beam->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* ps = beam->AddComponent<ParticleSystem>();
    // At 120 particles a second and a fixed lifetime of one second, about 120 are alive once the
    // first second has passed.
    ps->rateOverTime = 120;
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->startSpeedMin = 2;
    ps->startSpeedMax = 6;
    ps->spreadAngle = 40;
    ps->startSize = 0.3f;
    auto* grow = beam->AddComponent<Grow>();
    grow->box = box;
    grow->look = beam->AddComponent<ParticleSystemRenderer>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* hud = canvas->AddComponent<Hud>();
    for (int i = 0; i < 2; ++i) {
        // The second side mirrors the first: anchor x goes from 0 to 1 and the offsets from 40 to
        // -40.
        Vector2 anchor{i == 0 ? 0.0f : 1.0f, 1};
        GameObject* bar = UiBox(i == 0 ? "HpPlayer" : "HpEnemy", canvas, {700, 44}, anchor, {i == 0 ? 40.0f : -40.0f, -40});
        auto* back = bar->AddComponent<Image>();
        back->SetSprite("BarBg");
        back->SetColor({0.15f, 0.15f, 0.15f, 1});
        // The fill is a child stretched over the bar, so Hud can shorten it while the background
        // image keeps its full width.
        GameObject* fill = GameObject::Create("Fill", &bar->transform());
        fill->AddComponent<RectTransform>()->Stretch();
        hud->hp[i] = fill->AddComponent<Image>();
        hud->hp[i]->SetSprite("HpFill");
        hud->hp[i]->SetColor({0.9f, 0.15f, 0.1f, 1});
        hud->hp[i]->type = Image::Type::Filled;
        hud->hp[i]->fillOrigin = i;
        GameObject* mana = UiBox("Mana", canvas, {500, 24}, anchor, {i == 0 ? 40.0f : -40.0f, -100});
        auto* m = mana->AddComponent<Image>();
        m->SetSprite("MpFill");
        m->SetColor({0.2f, 0.5f, 1, 1});
        auto* label = UiBox("Name", canvas, {400, 50}, anchor, {i == 0 ? 40.0f : -40.0f, -130})->AddComponent<Text>();
        label->SetText(i == 0 ? "Player <sprite=0> 1200" : "Opponent <sprite=1> 30");
        label->fontSize = 34;
    }
    hud->clock = UiBox("Clock", canvas, {200, 80}, {0.5f, 1}, {0, -30})->AddComponent<Text>();
    hud->clock->fontSize = 64;
    hud->clock->alignment = Text::Alignment::MiddleCenter;
    hud->combo = UiBox("Combo", canvas, {400, 120}, {0, 0.5f}, {40, 100})->AddComponent<Text>();
    const char* buttons[] = {"Att", "Shoot", "Dash", "Defense", "PowerUp", "Ultimate", "AnotherSkill", "TranformMode"};
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, counted from the bottom right corner; a step of 170 leaves gaps of 20
        // between buttons of 150. Button 5 is in column 1, row 1, at (-210, 210). `i / 4` has to
        // stay an integer division to give the row.
        GameObject* b = UiBox(buttons[i], canvas, {150, 150}, {1, 0}, {-40.0f - (i % 4) * 170.0f, 40.0f + (i / 4) * 170.0f});
        auto* img = b->AddComponent<Image>();
        img->SetSprite(std::string("Btn") + buttons[i]);
        img->SetColor({0.3f, 0.3f, 0.4f, 0.9f});
        b->AddComponent<Button>();
    }
}

// Times one pumped and stepped frame per iteration with the given render driver. A missing display
// or a window that fails to open skips the benchmark with the reason, before the timed loop is
// entered.
void BM_WindowFrame(benchmark::State& state, const char* driver) {
    std::string why;
    if (!WindowFrontEnd::DisplayAvailable(why)) {
        state.SkipWithError(("no display (" + why + "); run under xvfb-run").c_str());
        return;
    }
    Runtime rt;
    BuildScene();
    WindowFrontEnd window;
    WindowOptions o;
    o.renderDriver = driver;
    o.sound = false;
    if (!window.Open(o, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    window.Attach(rt);
    // Half a second of scene time passes untimed, so that first-frame work such as the Start()
    // calls stays out of the result.
    for (int i = 0; i < 30; ++i) {
        window.PumpEvents();
        rt.Step(1.0f / 60);
    }
    int64_t frames = 0;
    for (auto _ : state) {
        window.PumpEvents();
        // The step is fixed, so the scene advances equally per frame however fast the machine
        // draws.
        rt.Step(1.0f / 60);
        ++frames;
    }
    state.SetItemsProcessed(frames);
    // A rate counter is divided by the elapsed time, which is wall time because of UseRealTime():
    // 120 frames in half a second give 240.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // These two are read once after the loop, so they describe the scene at its end and are not
    // averages.
    state.counters["particles"] = window.worldStats().particles;
    state.counters["draw_calls"] = window.lastDrawCalls();
    // SDL returns null when no video driver is initialised, and a string cannot be built from
    // null.
    state.SetLabel(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "");
    window.Detach();
}
BENCHMARK_CAPTURE(BM_WindowFrame, default_renderer, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, software_renderer, "software")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
