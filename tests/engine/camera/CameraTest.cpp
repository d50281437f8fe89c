/*
 * Drives one camera object by stepping a runtime, and checks where it stands, how much it shows
 * and how it shakes. The controller follows weighted targets until a cinematic takes over position
 * and zoom, and follows again once that ends. Update mode and time scale decide whether they move,
 * so several tests freeze time to tell real-time motion from scaled motion. The last test reads
 * shake presets from text without a runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/CameraShakePresets.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject* camGo = nullptr;
    CameraController* cam = nullptr;
    CameraCinematic* cin = nullptr;

    void SetUp() override {
        camGo = GameObject::Create("Main Camera");
        // Size 5 is half the height of the view, so the camera shows 10 units vertically; the
        // boundary and zoom numbers below build on it.
        camGo->AddComponent<Camera>()->orthographicSize = 5;
        cam = camGo->AddComponent<CameraController>();
        cin = camGo->AddComponent<CameraCinematic>();
    }
    static GameObject* At(const std::string& name, Vector3 p) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(p);
        return go;
    }
    void Run(float seconds, float dt = 0.02f) {
        // Rounded, since 0.52 / 0.02 may fall just short of 26. The default step equals one fixed
        // step, so a camera in fixed-step mode moves once a frame at time scale 1.
        int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    Vector2 Pos() const { return {cam->transform().position().x, cam->transform().position().y}; }
};

}  // namespace

TEST_F(CameraTest, FollowsTheWeightedCentreOfItsTargets) {
    GameObject* player = At("Player", {-4, 0, 0});
    GameObject* npc = At("Enemy", {3, 1.7f, 0});
    cam->AddCameraTarget(player, 1, 1);
    cam->AddCameraTarget(npc, 0.7f, 0.7f);
    EXPECT_EQ(cam->targetCount(), 2);
    // Weights 1 and 0.7 give x = (-4 + 2.1) / 1.7, about -1.12, and y = 1.19 / 1.7 = 0.7.
    Vector2 centre{(-4 + 0.7f * 3) / 1.7f, (0.7f * 1.7f) / 1.7f};
    EXPECT_NEAR(cam->FollowPosition().x, centre.x, 1e-5);
    EXPECT_NEAR(cam->FollowPosition().y, centre.y, 1e-5);
    // This jumps to the centre without easing, which gives the easing check below a known start.
    cam->CenterOnTargets();
    EXPECT_NEAR(Pos().x, centre.x, 1e-5);

    // It eases after a moving target rather than jumping.
    player->transform().SetPosition({-2, 0, 0});
    rt.Step(0.02f);
    float moved = Pos().x - centre.x;
    EXPECT_GT(moved, 0);
    // The player moved 2 with 1 of 1.7 parts of the weight, so the centre moved about 1.18; one
    // step must cover only part of that.
    EXPECT_LT(moved, 2 / 1.7f);
    Run(3);
    EXPECT_NEAR(Pos().x, (-2 + 0.7f * 3) / 1.7f, 1e-3);

    // A destroyed target is dropped; a removed one no longer counts.
    Destroy(npc);
    Run(3);
    EXPECT_EQ(cam->targetCount(), 1);
    // With the enemy gone the player alone sets the centre, whatever its weight.
    EXPECT_NEAR(Pos().x, -2, 1e-3);
    cam->RemoveCameraTarget(player);
    EXPECT_EQ(cam->targetCount(), 0);
    player->transform().SetPosition({50, 0, 0});
    Run(1);
    EXPECT_NEAR(Pos().x, -2, 1e-3);  // no targets: it stays
}

TEST_F(CameraTest, NumericBoundariesKeepTheViewInsideWhenOn) {
    GameObject* player = At("Player", {-30, 0, 0});
    cam->AddCameraTarget(player);
    cam->leftBoundary = -12;
    cam->rightBoundary = 12;
    cam->bottomBoundary = -5;
    cam->topBoundary = 20;
    cam->useNumericBoundaries = true;
    cam->CenterOnTargets();
    // Half the width of a 16:9 view is about 8.89, so with its left edge on -12 the camera stops
    // at about -3.11, far short of the player at -30.
    float halfWidth = 5 * 16.0f / 9.0f;
    EXPECT_NEAR(Pos().x, -12 + halfWidth, 1e-4);
    EXPECT_NEAR(Pos().y, 0, 1e-4);  // bottom edge exactly on the boundary
    cam->useNumericBoundaries = false;
    cam->CenterOnTargets();
    EXPECT_NEAR(Pos().x, -30, 1e-4);
    // A view wider than the boundaries is centred between them.
    cam->useNumericBoundaries = true;
    // The boundaries are now 6 apart and the view about 17.8 wide, so no position fits; the middle
    // is (-2 + 4) / 2 = 1.
    cam->leftBoundary = -2;
    cam->rightBoundary = 4;
    cam->CenterOnTargets();
    EXPECT_NEAR(Pos().x, 1, 1e-4);
}

TEST_F(CameraTest, FixedStepModeStandsStillInAFreezeEndOfFrameModeMoves) {
    GameObject* player = At("Player", {0, 0, 0});
    cam->AddCameraTarget(player);
    cam->CenterOnTargets();
    player->transform().SetPosition({5, 0, 0});
    Time::SetTimeScale(0);
    // At time scale 0 no fixed steps run, so a camera moved by them must not shift at all.
    Run(1);
    EXPECT_FLOAT_EQ(Pos().x, 0);
    cam->SetUpdateMode(CameraUpdate::EndOfFrame);
    Run(2);
    EXPECT_NEAR(Pos().x, 5, 1e-3);
    cam->SetZoom(2);
    Run(2);
    // Zoom divides the size: 5 / 2 = 2.5, so a higher zoom shows less.
    EXPECT_NEAR(cam->ViewOrthographicSize(), 2.5f, 1e-3);
}

TEST_F(CameraTest, CinematicWithEndlessHoldWaitsForNext) {
    GameObject* loser = At("Loser", {4, 0, 0});
    GameObject* winner = At("Winner", {-6, 2, 0});
    int finished = 0;
    cin->onCinematicFinished.AddListener([&] { ++finished; });
    // With an end duration of 0 the way back takes no time, so one step after the last target is
    // enough to finish.
    cin->endDuration = 0;
    cin->useNumericBoundaries = false;
    // The numbers are the ease-in time, the hold time and the zoom. A negative hold lasts until
    // NextTarget or Stop.
    cin->AddCinematicTarget(loser, 0.2f, -1, 1, CinematicEase::EaseOut);
    EXPECT_EQ(cin->TargetCount(), 1);
    EXPECT_TRUE(cin->Play());
    // A second Play is refused while the first is still running.
    EXPECT_FALSE(cin->Play());
    Run(10);
    EXPECT_TRUE(cin->isHolding());
    EXPECT_EQ(cin->currentTargetIndex(), 0);
    EXPECT_NEAR(Pos().x, 4, 1e-4);
    EXPECT_EQ(finished, 0);

    // The winner is added and the cinematic goes on to it: 1 s ease, zoom 2, endless hold again.
    cin->AddCinematicTarget(winner, 1, -1, 2, CinematicEase::EaseOut);
    cin->NextTarget();
    // Half of the 1 s ease, so the camera must be somewhere between the two targets.
    Run(0.5f);
    EXPECT_GT(Pos().x, -6);
    EXPECT_LT(Pos().x, 4);
    // Now 1.1 s in all, just past the end of the ease.
    Run(0.6f);
    EXPECT_NEAR(Pos().x, -6, 1e-4);
    EXPECT_NEAR(Pos().y, 2, 1e-4);
    EXPECT_NEAR(cam->ViewOrthographicSize(), 2.5f, 1e-4);
    Run(10);
    EXPECT_EQ(cin->currentTargetIndex(), 1);
    EXPECT_EQ(finished, 0);

    // Past the last target it goes back (end duration 0) and reports its end once.
    cin->NextTarget();
    rt.Step(0.02f);
    EXPECT_FALSE(cin->isPlaying());
    EXPECT_EQ(finished, 1);
    Run(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraTest, ChargeCinematicRunsOnRealTimeAndStopDoesNotReport) {
    GameObject* fighter = At("Fighter", {3, 1, 0});
    GameObject* other = At("Other", {-3, 0, 0});
    cam->AddCameraTarget(other);
    cam->CenterOnTargets();
    int finished = 0;
    cin->onCinematicFinished.AddListener([&] { ++finished; });
    cin->endDuration = 0.5f;

    // The charge: time frozen, the camera per frame, ease-in 0.5, hold 0.5, zoom 2.5, ease-in curve.
    Time::SetTimeScale(0);
    // Without this mode the controller would wait for fixed steps, and none come while time is
    // frozen.
    cam->SetUpdateMode(CameraUpdate::EndOfFrame);
    cin->AddCinematicTarget(fighter, 0.5f, 0.5f, 2.5f, CinematicEase::EaseIn);
    cin->Play();
    Run(0.5f);
    EXPECT_NEAR(Pos().x, 3, 1e-4);
    // Size 5 at zoom 2.5 is 2.
    EXPECT_NEAR(cam->ViewOrthographicSize(), 2, 1e-4);
    Run(0.5f);
    EXPECT_TRUE(cin->isPlaying());  // easing back
    // The way back takes 0.5 s; the extra 0.02 is one spare step.
    Run(0.52f);
    EXPECT_FALSE(cin->isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Pos().x, -3, 1e-3);
    EXPECT_NEAR(cam->ViewOrthographicSize(), 5, 1e-3);

    // Clearing and stopping an endless hold: the controller follows again, nobody is told.
    cin->AddCinematicTarget(fighter, 0.2f, -1, 1.5f, CinematicEase::EaseIn);
    cin->Play();
    Run(1);
    // The first target is still listed although its cinematic has finished: the list is kept until
    // it is cleared.
    EXPECT_EQ(cin->TargetCount(), 2);
    // The targets go while the cinematic is still holding on one of them, and Stop must cope with
    // the empty list.
    cin->RemoveAllTargets();
    cin->Stop();
    EXPECT_EQ(cin->TargetCount(), 0);
    Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Pos().x, -3, 1e-3);
    // A cinematic with no targets eases straight back and reports.
    EXPECT_TRUE(cin->Play());
    Run(0.52f);
    EXPECT_EQ(finished, 2);
    // Switched off, it neither plays nor keeps playing.
    cin->AddCinematicTarget(fighter, 0.2f, -1);
    cin->Play();
    cin->SetEnabled(false);
    EXPECT_FALSE(cin->isPlaying());
    EXPECT_FALSE(cin->Play());
}

TEST_F(CameraTest, ShakesByPresetNameAndStopEveryShake) {
    const char* names[] = {"ShakeKnock", "ShakePush", "ShakeLock", "ShakeHit", "ShakeTranform",
                           "SkillShake", "SkillShakeLock", "SkillShakePush"};
    for (const char* n : names) {
        EXPECT_TRUE(cam->Shake(n)) << n;
        // Shake takes the name exactly as it is spelt in the preset table, so the spellings in
        // this list matter.
        EXPECT_NE(rt.Get<CameraSystem>().presets().Find(n), nullptr) << n;
    }
    // Shakes add up: starting one does not replace those already running.
    EXPECT_EQ(cam->activeShakeCount(), 8);
    cam->StopShaking();
    EXPECT_EQ(cam->activeShakeCount(), 0);
    rt.Step(0.02f);
    EXPECT_EQ(cam->shakeOffset(), (Vector2{}));

    Log::SetQuiet(true);
    EXPECT_FALSE(cam->Shake("ShakeNobody"));
    Log::SetQuiet(false);
    EXPECT_EQ(cam->activeShakeCount(), 0);

    // At time scale 0 a real-time preset shakes and dies out; a scaled one waits.
    CameraShakePreset real{"R", {0.5f, 0.5f}, 10, 0.3f, true};
    CameraShakePreset scaled{"S", {0.5f, 0.5f}, 10, 0.3f, false};
    Time::SetTimeScale(0);
    cam->Shake(real);
    // One third of the preset's 0.3 s, so it is still shaking; the 0.3 s run further down takes it
    // past its end.
    Run(0.1f);
    Vector2 off = cam->shakeOffset();
    EXPECT_GT(std::fabs(off.x) + std::fabs(off.y), 0.01f);
    Vector3 view = camGo->GetComponent<Camera>()->ViewPosition();
    EXPECT_FLOAT_EQ(view.x - cam->transform().position().x, off.x);  // the view shakes, the object does not
    Run(0.3f);
    EXPECT_EQ(cam->activeShakeCount(), 0);
    cam->Shake(scaled);
    // Over three times its duration in real time, but no scaled time has passed, so it is still
    // waiting.
    Run(1);
    EXPECT_EQ(cam->activeShakeCount(), 1);
    Time::SetTimeScale(1);
    Run(0.4f);
    EXPECT_EQ(cam->activeShakeCount(), 0);
}

TEST(CameraShakePresetsTest, ReadsFieldsWithDefaultsAndSkipsBadEntries) {
    Log::SetQuiet(true);
    CameraShakePresets p;
    // A single number sets both axes of the amplitude. C is not an object and is skipped without
    // failing the whole text.
    EXPECT_TRUE(p.LoadText(R"({"A": {"amplitude": 0.3, "realTime": true},
                               "B": {"amplitude": [0.1, 0.2], "frequency": 12, "duration": 0.5},
                               "C": 7})"));
    EXPECT_EQ(p.count(), 2);
    ASSERT_NE(p.Find("A"), nullptr);
    EXPECT_EQ(p.Find("A")->amplitude, (Vector2{0.3f, 0.3f}));
    EXPECT_TRUE(p.Find("A")->realTime);
    // A field left out takes the default of the preset struct.
    EXPECT_FLOAT_EQ(p.Find("A")->duration, CameraShakePreset{}.duration);
    EXPECT_EQ(p.Find("B")->amplitude, (Vector2{0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(p.Find("B")->frequency, 12);
    EXPECT_EQ(p.Find("C"), nullptr);
    EXPECT_FALSE(p.LoadText("[1, 2]"));
    EXPECT_FALSE(p.LoadText("{broken"));
    EXPECT_FALSE(p.LoadFile("/nonexistent/shakes.json"));
    // The three failed loads left the earlier presets in place.
    EXPECT_EQ(p.count(), 2);
    Log::SetQuiet(false);
}
