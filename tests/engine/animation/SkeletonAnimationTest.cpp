/*
 * Steps a Runtime by hand and checks what skeletal playback does in those frames: which events and
 * callbacks fire, in what order, and where each track's time stands afterwards. The fixture's
 * tests share one skeleton whose callbacks append text to a log, so a single comparison covers
 * both the set of callbacks and their order. Nothing advances until a step runs, so tests queue or
 * replace entries first, then step, then read the log and the times. Two further groups work
 * without the fixture: one feeds malformed JSON to the data loader, the other creates an animator
 * from inside a skeleton event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// The tests depend on these numbers. Only "hit" carries an int, and "run" has an event at 0.0, so
// every pass of it begins with an event.
const char* kData = R"({
  "name": "goki",
  "skins": ["default", "ssj"],
  "animations": {
    "idle": {"length": 1.0},
    "attack": {"length": 0.5, "events": [{"time": 0.1, "name": "hit", "int": 2}, {"time": 0.4, "name": "push"}]},
    "run": {"length": 0.5, "events": [{"time": 0.0, "name": "step"}, {"time": 0.25, "name": "step"}]}
  }
})";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto data = SkeletonData::FromJsonText(kData);
        // A fatal failure here makes gtest skip the test body, so the tests can use skel without a
        // null check.
        ASSERT_TRUE(data.Ok()) << data.Error();
        go = GameObject::Create("skeleton");
        skel = go->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonData(data.Value());
        // The int is appended only when it is not zero: "hit" with 2 is logged as "attack:hit2",
        // while "push" without one is logged as "attack:push".
        skel->onEvent = [this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(std::string(e.animationName()) + ":" + ev.name + (ev.intValue ? std::to_string(ev.intValue) : ""));
        };
        skel->onComplete = [this](TrackEntry& e) { log.push_back(std::string(e.animationName()) + ":complete"); };
        skel->onEnd = [this](TrackEntry& e) { log.push_back(std::string(e.animationName()) + ":end"); };
    }
    Runtime rt;
    GameObject* go = nullptr;
    SkeletonAnimation* skel = nullptr;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SkeletonAnimationTest, QueuedEntryFollowsTheCurrentOneWhenItCompletes) {
    auto attack = skel->SetAnimation(0, "attack", false);
    auto idle = skel->AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(attack && idle);
    // A delay of 0 is resolved when the entry is queued: it becomes the 0.5 s length of attack, so
    // idle starts as attack completes.
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);
    rt.Step(0.3f);
    EXPECT_EQ(skel->currentAnimationName(), "attack");
    rt.Step(0.3f);  // 0.6: attack completes at 0.5, idle takes the remaining 0.1
    EXPECT_EQ(log, (std::vector<std::string>{"attack:hit2", "attack:push", "attack:complete", "attack:end"}));
    EXPECT_EQ(skel->currentAnimationName(), "idle");
    EXPECT_NEAR(skel->currentTime(), 0.1f, 1e-5f);
    EXPECT_TRUE(attack->HasEnded());
    EXPECT_EQ(attack->completions(), 1);

    // A held entry stays valid and is not handed out again while held.
    auto run = skel->SetAnimation(0, "run", true);
    EXPECT_NE(run.get(), attack.get());
    EXPECT_NE(run.get(), idle.get());
}

TEST_F(SkeletonAnimationTest, EventsAndCompletionsFirePerPassAcrossLongFramesAndLoops) {
    skel->SetAnimation(0, "run", true);
    // The event at 0.0 lies exactly at the starting time and must still fire in the first step.
    rt.Step(0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"run:step"}));
    log.clear();
    // With the time scale at 0, only unscaled time can move the track. The steps are binary
    // fractions, so 0.125 + 0.875 lands exactly on two passes of 0.5 s.
    skel->useUnscaledTime = true;
    Time::SetTimeScale(0);
    rt.Step(0.875f);  // 0.125 -> 1.0: passes 0.25, the end, 0, 0.25, the end, 0 of the third pass
    EXPECT_EQ(log, (std::vector<std::string>{"run:step", "run:complete", "run:step", "run:step", "run:complete", "run:step"}));
    EXPECT_FLOAT_EQ(skel->currentTime(), 0.0f);

    // Scaled time stands still at time scale 0.
    skel->useUnscaledTime = false;
    log.clear();
    rt.Step(0.5f);
    EXPECT_TRUE(log.empty());
}

// Each step advances the track by step × entry scale × skeleton scale: 0.25 × 0.5 × 2 = 0.25, then
// 0.25 × 1 × 2 = 0.5 for a total of 0.75, then 1.25, which wraps to 0.25 with one completion.
TEST_F(SkeletonAnimationTest, TimeScalesOfEntryAndSkeletonMultiply) {
    auto e = skel->SetAnimation(0, "idle", true);
    e->timeScale = 0.5f;
    skel->timeScale = 2;
    rt.Step(0.25f);
    EXPECT_NEAR(e->trackTime(), 0.25f, 1e-6f);
    e->timeScale = 1;
    rt.Step(0.25f);
    EXPECT_NEAR(e->trackTime(), 0.75f, 1e-6f);
    rt.Step(0.25f);  // wraps
    EXPECT_NEAR(skel->currentTime(), 0.25f, 1e-5f);
    EXPECT_EQ(e->completions(), 1);
}

TEST_F(SkeletonAnimationTest, DelaysCountOnThePreviousEntryOrOnAnEmptyTrack) {
    skel->AddAnimation(1, "attack", false, 0.2f);  // empty track: waits 0.2 s
    skel->SetAnimation(0, "idle", true);
    skel->AddAnimation(0, "run", false, 0.3f);  // after 0.3 s of idle, though idle loops
    rt.Step(0.1f);
    // An entry still waiting out its delay is already the track's current one, with its time held
    // at 0.
    EXPECT_EQ(skel->currentAnimationName(1), "attack");
    EXPECT_FLOAT_EQ(skel->currentTime(1), 0.0f);
    rt.Step(0.15f);
    // 0.1 + 0.15 = 0.25 s have passed, and 0.2 s of that was delay, which leaves 0.05 s of
    // playback.
    EXPECT_NEAR(skel->currentTime(1), 0.05f, 1e-5f);
    rt.Step(0.1f);  // 0.35 on track 0
    EXPECT_EQ(skel->currentAnimationName(0), "run");
    EXPECT_NEAR(skel->currentTime(0), 0.05f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, CallbacksMayReplaceTheAnimationAndReplacingEndsTheOldEntry) {
    auto attack = skel->SetAnimation(0, "attack", false);
    attack->onComplete = [this](TrackEntry&) { skel->SetAnimation(0, "idle", true); };
    skel->AddAnimation(0, "run", false, 0);  // dropped by the replacement
    rt.Step(0.3f);
    rt.Step(0.3f);
    // There is no "attack:complete", because the entry's own callback replaced the animation
    // before the skeleton's onComplete was reached. The dropped "run" never started and logs no
    // end.
    EXPECT_EQ(log, (std::vector<std::string>{"attack:hit2", "attack:push", "attack:end"}));
    EXPECT_EQ(skel->currentAnimationName(), "idle");
    EXPECT_FLOAT_EQ(skel->currentTime(), 0.0f);  // replaced inside the callback: starts next frame
    rt.Step(0.1f);
    EXPECT_NEAR(skel->currentTime(), 0.1f, 1e-5f);
}

// An entry remembers how far it may advance before its next event; one handed
// out again for another clip must not keep the old clip's answer.
TEST_F(SkeletonAnimationTest, AnEntryHandedOutAgainFiresTheEventsOfItsNewClip) {
    // Only the raw address is kept. Holding the shared pointer would keep the entry from being
    // handed out again, and the reuse under test could not happen.
    const TrackEntry* first = skel->SetAnimation(0, "idle", true).get();
    rt.Step(0.05f);  // idle: nothing before its end at 1.0
    skel->SetAnimation(0, "run", false);
    const TrackEntry* again = skel->SetAnimation(0, "attack", false).get();
    ASSERT_EQ(again, first);  // the idle entry, free once replaced
    // Drops the "end" lines that the two replacements logged.
    log.clear();
    rt.Step(0.05f);
    EXPECT_TRUE(log.empty());
    // Idle has no events, so its answer would be "free until 1.0". If that were carried over, this
    // step would run past 0.1 without firing "hit".
    rt.Step(0.1f);  // 0.15: past attack's first event at 0.1
    EXPECT_EQ(log, (std::vector<std::string>{"attack:hit2"}));
    rt.Step(0.3f);  // 0.45: its second, at 0.4
    EXPECT_EQ(log, (std::vector<std::string>{"attack:hit2", "attack:push"}));
}

TEST_F(SkeletonAnimationTest, SkinsTrailAndDataSwitching) {
    EXPECT_EQ(skel->skinName(), "default");
    EXPECT_TRUE(skel->SetSkin("ssj"));
    // The next three calls are meant to fail, so logging is silenced around them. kMaxTracks
    // itself is already out of range as a track index.
    Log::SetQuiet(true);
    EXPECT_FALSE(skel->SetSkin("gold"));
    EXPECT_EQ(skel->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skel->SetAnimation(SkeletonAnimation::kMaxTracks, "idle", true), nullptr);
    Log::SetQuiet(false);
    EXPECT_EQ(skel->skinName(), "ssj");

    skel->SetAnimation(0, "idle", true);
    auto other = std::make_shared<SkeletonData>();
    other->AddAnimation("animation", 2.0f);
    skel->SetSkeletonData(other);  // clears the tracks, back to the default skin
    // The rejected calls above left no trace in the log. Only the playing idle entry ends, because
    // its data is replaced.
    EXPECT_EQ(log, (std::vector<std::string>{"idle:end"}));
    EXPECT_EQ(skel->currentAnimationName(), "");
    EXPECT_EQ(skel->skinName(), "default");
    EXPECT_NE(skel->SetAnimation(0, "animation", false), nullptr);

    auto* trail = go->AddComponent<AfterImageTrail>();
    EXPECT_FALSE(trail->ghostingEnabled);
    trail->ghostingEnabled = true;
    EXPECT_TRUE(trail->ghostingEnabled);
}

TEST_F(SkeletonAnimationTest, DisabledSkeletonStandsStill) {
    skel->SetAnimation(0, "idle", true);
    skel->SetEnabled(false);
    rt.Step(0.2f);
    EXPECT_FLOAT_EQ(skel->currentTime(), 0.0f);
    skel->SetEnabled(true);
    // Time spent disabled is not made up afterwards: the result is 0.2, not 0.4.
    rt.Step(0.2f);
    EXPECT_NEAR(skel->currentTime(), 0.2f, 1e-6f);
}

TEST(SkeletonDataTest, RejectsMalformedData) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule, and the expected message gives the path to the bad value, such as
    // events[0].name. For the parse error only the start is listed, since the JSON library words
    // the rest.
    const Case cases[] = {
        {"{", "skeleton: [json.exception.parse_error"},
        {R"({"skins": []})", "skeleton animations: object of animations expected"},
        {R"({"animations": {"a": {}}})", "skeleton animations.a.length: a number of seconds (0 or more) expected"},
        {R"({"animations": {"a": {"length": 1, "events": [{"time": 0.1}]}}})", "skeleton animations.a.events[0].name: text expected"},
        {R"({"skins": ["a"], "defaultSkin": "b", "animations": {}})", "skeleton defaultSkin: one of the skins expected"},
    };
    for (const auto& c : cases) {
        auto r = SkeletonData::FromJsonText(c.text);
        ASSERT_FALSE(r.Ok()) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.Error().rfind(c.message, 0), 0u) << r.Error();
    }
}

TEST(SkeletonSystemTest, SkeletonAdvancesOnceInAFrameThatCreatesTheFirstAnimator) {
    Runtime rt;
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("idle", 10);
    data->AddEvent("idle", SkeletonEvent{"spawn", 0.0f});
    GameObject* go = GameObject::Create("skeleton");
    auto* skel = go->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonData(data);
    // The event at 0.0 fires during the first step, so the first Animator appears while skeletons
    // are being advanced. A second advance in that frame would give 0.2 instead of 0.1.
    skel->onEvent = [](TrackEntry&, const SkeletonEvent&) { GameObject::Create("late")->AddComponent<Animator>(); };
    skel->SetAnimation(0, "idle", false);
    rt.Step(0.1f);  // the animator system is created inside the skeleton phase
    EXPECT_NEAR(skel->currentTime(), 0.1f, 1e-6f);
    rt.Step(0.1f);
    EXPECT_NEAR(skel->currentTime(), 0.2f, 1e-6f);
}
