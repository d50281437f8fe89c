// Developer test components: the frame-rate reading, the camera fit, the
// beam-like growth, the counted particle contacts, and the two that stop time
// giving it back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fight/diagnostics/FPSDisplay.h"
#include "game/fight/diagnostics/ParticleTrigger.h"
#include "game/fight/diagnostics/TestCollisionParticle.h"
#include "game/fight/diagnostics/TestMainCamera.h"
#include "game/fight/diagnostics/TestPauseShake.h"
#include "game/fight/diagnostics/TestScaleLengh.h"

namespace {

// Each test runs in a Runtime of its own, so objects and changes of the time scale do not carry
// over to the next test.
class Diagnostics : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        rt = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        // The runtime goes first, while the log is still quiet, so messages from its shutdown are
        // not printed.
        rt.reset();
        engine::Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(1.0f / 60.0f);
    }
    std::unique_ptr<engine::Runtime> rt;
};

TEST_F(Diagnostics, FrameRateStartsFarTooHighAndSettles) {
    FPSDisplay fps;
    const float first = std::stof(fps.Sample(1.0f / 60));
    EXPECT_NEAR(first, 600, 1);  // a tenth of the frame time after one sample
    float reading = first;
    // Closing a tenth of the gap at each sample would leave about 0.9^61, or 0.2 %, after 61
    // samples: a reading near 60.1, well within the tolerance.
    for (int i = 0; i < 60; ++i) reading = std::stof(fps.Sample(1.0f / 60));
    EXPECT_NEAR(reading, 60, 0.5);
}

TEST_F(Diagnostics, PausingAidsGiveTheTimeScaleBack) {
    auto* pause = engine::GameObject::Create("PauseShake");
    pause->AddComponent<TestPauseShake>();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    engine::Destroy(pause);
    // Destroy takes effect during a frame, so the time scale can be checked only after one more
    // step.
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    auto* trigger = engine::GameObject::Create("ParticleTrigger");
    trigger->AddComponent<ParticleTrigger>();
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // 121 frames of 1/60 s are just over 2 s, which avoids a result that hangs on rounding at
    // exactly 120. Scaled time stands still at a scale of 0, so the wait has to count real time.
    Frames(121);  // 2 s of real time
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::Pause));
}

TEST_F(Diagnostics, MainCameraFitUsesWholeNumberDivision) {
    // 1920 * 1920 / 1080 is 3413 in whole numbers, and dividing that by 200 drops the rest to give
    // 17. Floating-point division would give about 17.07 and fail the exact comparison.
    EXPECT_EQ(TestMainCamera::OrthographicSizeFor(1080, 1920), 17);   // 3413 / 200
    EXPECT_EQ(TestMainCamera::OrthographicSizeFor(1440, 2960), 19);   // 3946 / 200
    // A width of 0 has to be caught before the division; the answer is then 0.
    EXPECT_EQ(TestMainCamera::OrthographicSizeFor(0, 1920), 0);
    EXPECT_EQ(TestMainCamera::ReferenceResolutionFor(1080, 2340), (engine::Vector2{1080, 2340}));
    // The width is always brought to 1080 and the height follows in proportion: 2960 * 1080 / 1440
    // = 2220.
    EXPECT_EQ(TestMainCamera::ReferenceResolutionFor(1440, 2960), (engine::Vector2{1080, 2220}));
    auto* cam = engine::GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // Objects made between these two calls start at EndConstruction, so canvasScale is already set
    // when the fit runs.
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Fit");
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* fit = go->AddComponent<TestMainCamera>();
    fit->canvasScale = canvas;
    rt->EndConstruction();
    EXPECT_EQ(camera->orthographicSize, 17);
    EXPECT_EQ(canvas->referenceResolution(), (engine::Vector2{1080, 1920}));
}

TEST_F(Diagnostics, ScaleLenghGrowsFromTwoToEighteen) {
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Grow");
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    auto* render = go->AddComponent<engine::ParticleSystemRenderer>();
    auto* grow = go->AddComponent<TestScaleLengh>();
    grow->box = box;
    grow->parRender = render;
    grow->speed = 60;
    rt->EndConstruction();
    // Growing from 2 to 18 at 60 a second takes about 16 frames, so 30 are enough to reach the
    // end.
    Frames(30);
    EXPECT_GE(grow->lengh, 18);
    EXPECT_FLOAT_EQ(render->lengthScale, grow->lengh);
    // An offset of half the length keeps one end of the box at the object's origin while the other
    // moves out.
    EXPECT_NEAR(box->offset().x, box->size().x * 0.5f, 1e-5);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_LT(grow->lengh, 4);  // starts again from 2
}

TEST_F(Diagnostics, CollisionParticleCountsUpToItsLimit) {
    auto* go = engine::GameObject::Create("Counter");
    auto* counter = go->AddComponent<TestCollisionParticle>();
    auto* other = engine::GameObject::Create("Other");
    // The contact is reported by calling the handler directly, so no particles are needed. Of five
    // contacts three are counted.
    for (int i = 0; i < 5; ++i) counter->OnParticleCollision(*other);
    EXPECT_EQ(counter->currentCollison, 3);
}

}  // namespace
