/*
 * Checks easing curves and tweens by stepping an engine runtime by hand and comparing values,
 * callbacks and counts at known moments. The fixture owns the runtime, a float to animate, a
 * helper that tweens it and a helper that advances time in small fixed steps. Tests start tweens
 * through the static Tweens calls, run for part of their length, look at the result, then run on
 * to the end or kill them. Steps of an eighth of a second are exact in binary, so expected values
 * can be worked out on paper. Time scale and log quietness are set through static calls, so a test
 * that needs normal behaviour afterwards sets them back itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so time, live tweens and pooled records are
    // counted from a new runtime in each test.
    Runtime rt;
    float value = 0;
    // The getter and setter both reach the shared member, so two of these tweens running together
    // would overwrite each other. Let one finish, or kill it, before starting the next.
    Tween Value(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Takes whole steps until the time is covered. The small margin keeps rounding in the sum from
    // adding a step: 0.5 s at 0.125 gives steps at 0, 0.125, 0.25 and 0.375, so four, and not a
    // fifth at 0.5.
    void Run(float seconds, float dt = 0.125f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) rt.Step(dt);
    }
};

}  // namespace

TEST(Easing, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    const Ease all[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine, Ease::InQuad,
                        Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,  Ease::InOutCubic,
                        Ease::InBack,    Ease::OutBack,    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
                        Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};
    for (Ease e : all) {
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);     // overshoots
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);      // pulls back first
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);  // springs past the end
    // Tests that set no ease count on this default for their numbers, such as the 0.75 at half
    // way.
    EXPECT_EQ(Tweens::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, DefaultEaseDelayAndStartValueTakenWhenItStarts) {
    Tween t = Value(10, 1).SetDelay(0.5f);
    value = 2;  // changed before the delay ends: the tween starts from here
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2 + 8 * 0.75f);  // OutQuad at half way
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByIdWithAndWithoutCompleting) {
    int completed = 0;
    float a = 0, b = 0, c = 0;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetId(7).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetId(7).SetEase(Ease::Linear);
    Tween other = Tweens::To([&] { return c; }, [&](float v) { c = v; }, 1, 1).SetId("AnimText").SetEase(Ease::Linear);
    // Half way through linear tweens from 0 to 1, so a stopped value of 0.5 differs from both
    // ends.
    Run(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_EQ(Tweens::Kill(7), 2);  // stops where they are, no completion
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FALSE(Tweens::IsTweening(7));
    EXPECT_EQ(Tweens::Kill(7), 0);
    EXPECT_TRUE(other.IsActive());  // another id is not touched
    Run(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(completed, 0);
    // The tween under the other id has had 1.5 s in all, enough for its 1 s length.
    EXPECT_FLOAT_EQ(c, 1);

    // Completing kill: jumps to the end and calls back once.
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 5, 1).SetId("AnimText").OnComplete([&] { ++completed; });
    rt.Step(0.125f);
    EXPECT_EQ(Tweens::Kill("AnimText", true), 1);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_EQ(completed, 1);
    // Runs past the moment the tween would have ended by itself, to show that the callback does
    // not come a second time.
    Run(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweenFinishesAtTimeScaleZeroScaledOneWaits) {
    auto* img = GameObject::Create("Overlay")->AddComponent<Image>();
    img->SetAlpha(0);
    bool done = false;
    Time::SetTimeScale(0);
    // SetUpdate(true) puts the tween on unscaled time, so it advances by the full step while the
    // scale is zero.
    Tweens::Fade(img, 1, 1).SetUpdate(true).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Tween scaled = Value(1, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(img->alpha(), 0.5f);
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    // The waiting tween lost nothing while time stood still: it still needs its full second from
    // here.
    Time::SetTimeScale(1);
    Run(1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        float at15, at25, end;
    };
    // The columns are the values at 1.5 s, at 2.5 s and after the end. At 1.5 s a yoyo is half way
    // down and a restart half way up, so both show 0.5. At 2.5 s the third loop is half way up,
    // except in the two-loop case, which already rests at 1.
    const Case cases[] = {
        {3, LoopType::Yoyo, 0.5f, 0.5f, 1},     // up, down, up: ends at the end value
        {4, LoopType::Yoyo, 0.5f, 0.5f, 0},     // an even count comes back to the start
        {3, LoopType::Restart, 0.5f, 0.5f, 1},
        {2, LoopType::Restart, 0.5f, 1, 1},     // done after two loops
    };
    for (const Case& c : cases) {
        value = 0;
        int completed = 0;
        Tween t = Value(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        Run(0.25f);
        EXPECT_FLOAT_EQ(value, 0.25f);
        Run(1.25f);
        EXPECT_FLOAT_EQ(value, c.at15) << c.loops;
        EXPECT_EQ(t.CompletedLoops(), 1);
        Run(1);
        EXPECT_FLOAT_EQ(value, c.at25) << c.loops;
        // Brings the total to 4.5 s, past the longest case of four loops.
        Run(2);
        EXPECT_FLOAT_EQ(value, c.end) << c.loops;
        EXPECT_EQ(completed, 1) << c.loops;
        EXPECT_FALSE(t.IsActive());
    }
    // The yoyo's way back mirrors the ease: at 1.25 s an OutQuad yoyo shows OutQuad(0.75).
    value = 0;
    Value(1, 1).SetLoops(2, LoopType::Yoyo);
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, Easing::Evaluate(Ease::OutQuad, 0.75f));
    // Lets the yoyo play its last 0.75 s, so that it no longer writes the shared value when the
    // next tween starts.
    Run(1);

    value = 0;
    bool ended = false;
    Tween endless = Value(1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ended = true; });
    // Loops of 0.5 s make 200.5 loops. After an even number of loops the yoyo is on its way up
    // again, half way, hence 0.5.
    Run(100.25f);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_FALSE(ended);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(endless.Complete());  // an endless tween has no end to jump to
    // Asking for completion changes nothing here: the tween stops, but its completion callback
    // stays silent.
    endless.Kill(true);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FALSE(ended);
}

TEST_F(TweenTest, SequencePlaysItsItemsInTimeLineOrder) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("Coin");
    auto* img = go->AddComponent<Image>();
    // Stamps each entry with the engine time, so the log proves both the order and the moment of
    // each callback.
    auto note = [&](std::string s) { log.push_back(s + "@" + std::to_string(Time::time())); };
    Tween seq = Tweens::Sequence();
    seq.AppendCallback([&] { note("start"); })
        .Append(Tweens::Move(go->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { note("moved"); }))
        .Join(Tweens::Fade(img, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] { note("faded"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { note("waited"); })
        .Append(Tweens::Move(go->transform(), {10, 10, 0}, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { note("inserted"); })
        .OnComplete([&] { note("done"); });
    // Moves of 1 s each plus the 0.5 s interval. The joined fade runs beside the first move and
    // the inserted callback has no length, so neither adds time.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->transform().position().x, 5);
    EXPECT_FLOAT_EQ(img->alpha(), 0);
    Run(1.5f);
    // The second move starts from where the first ended, when the sequence reaches it.
    EXPECT_EQ(go->transform().position(), (Vector3{10, 5, 0}));
    Run(1);
    EXPECT_EQ(go->transform().position(), (Vector3{10, 10, 0}));
    // The callback at time zero fires in the first step, hence 0.125. The inserted one was added
    // last but is logged second, as its place on the time line decides.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.125000", "inserted@0.250000", "faded@0.500000",
                                             "moved@1.000000", "waited@1.500000", "done@2.500000"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsReplayItsItemsAndIdsKillTheWholeSequence) {
    int calls = 0;
    value = 0;
    Tween seq = Tweens::Sequence()
                    .Append(Value(1, 0.5f).SetEase(Ease::Linear))
                    .AppendCallback([&] { ++calls; })
                    .SetLoops(3, LoopType::Restart)
                    .SetId(42);
    Run(0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);  // second loop began from the start value
    EXPECT_EQ(calls, 1);
    Run(0.5f);
    EXPECT_EQ(calls, 2);
    // The count is 1 because the sequence is killed as a whole; the tween inside it is not counted
    // separately.
    EXPECT_EQ(Tweens::Kill(42), 1);
    Run(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(seq.IsActive());

    // A nested sequence with its own delay replays its callback on every loop of the outer one.
    std::vector<float> at;
    Tween inner = Tweens::Sequence().AppendCallback([&] { at.push_back(Time::time()); }).AppendInterval(0.25f);
    inner.SetDelay(0.25f);
    // The inner delay and interval take 0.5 s and the outer interval another 0.5 s, so a loop
    // lasts 1 s and the callback comes at 0.25 and 1.25.
    Tweens::Sequence().Append(inner).AppendInterval(0.5f).SetLoops(2);
    float t0 = Time::time();
    Run(2);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_FLOAT_EQ(at[0] - t0, 0.25f);
    EXPECT_FLOAT_EQ(at[1] - t0, 1.25f);

    // Items are taken only before the sequence starts.
    Log::SetQuiet(true);
    Tween late = Tweens::Sequence().AppendInterval(1);
    rt.Step(0.125f);
    float before = late.Duration();
    late.Append(Value(1, 1));
    EXPECT_FLOAT_EQ(late.Duration(), before);
    Log::SetQuiet(false);
}

TEST_F(TweenTest, TweenOnADestroyedObjectStopsSilently) {
    GameObject* go = GameObject::Create("Bar");
    auto* img = go->AddComponent<Image>();
    bool done = false, seqDone = false;
    Tween t = Tweens::FillAmount(img, 0, 1).OnComplete([&] { done = true; });
    Tween seq = Tweens::Sequence().AppendInterval(0.25f).Append(Tweens::Scale(go->transform(), 2, 1)).OnComplete([&] {
        seqDone = true;
    });
    // A null target is accepted, and its completion callback must not run: it shares the flag
    // checked below.
    Tweens::Fade(static_cast<Image*>(nullptr), 1, 1).OnComplete([&] { done = true; });
    Run(0.5f);
    Destroy(go);
    Run(2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
    // The sequence is not tied to the object: its item on it stops showing, the sequence runs out.
    EXPECT_TRUE(seqDone);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    GameObject* other = GameObject::Create("Other");
    // This getter and setter touch no object, so SetTarget is the only thing that links the tween
    // to the one destroyed next.
    Tween tied = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(other).OnComplete([&] { done = true; });
    Destroy(other);
    Run(2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tied.IsActive());
}

TEST_F(TweenTest, TypewriterRevealsCharactersOnRealTime) {
    auto* text = GameObject::Create("Dialogue")->AddComponent<Text>();
    Time::SetTimeScale(0);
    // Tags take no share of the time: the visible characters are C, h, à, o, the space, b, ạ, n
    // and the final mark.
    Tweens::Typewriter(text, "Chào <color=red>bạn</color>!", 1).SetEase(Ease::Linear).SetUpdate(true).SetId("AnimText");
    Run(0.5f);  // 9 visible characters: 4 shown
    EXPECT_EQ(text->text(), "Chào");
    // At 0.75 s, 6.75 characters round down to 6. The opening tag appears together with the first
    // letter inside it, while the closing tag is not there yet.
    Run(0.25f);
    EXPECT_EQ(text->text(), "Chào <color=red>b");
    Tweens::Kill("AnimText");
    // Clearing the text after the kill would expose a tween that still wrote to it during the next
    // second.
    text->SetText("");
    Run(1);
    EXPECT_EQ(text->text(), "");

    Tweens::Typewriter(text, "Chào <color=red>bạn</color>!", 1).SetUpdate(true);
    Run(1);
    EXPECT_EQ(text->text(), "Chào <color=red>bạn</color>!");
}

TEST_F(TweenTest, TweenRecordsAreReusedAndOldHandlesGoInactive) {
    auto* cg = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    auto& sys = rt.Get<TweenSystem>();
    Tween first;
    for (int round = 0; round < 5; ++round) {
        Tween t = Tweens::Fade(cg, round % 2 ? 1.0f : 0.0f, 0.25f);
        if (round == 0) first = t;
        // Together with the fade, a round needs three records: the sequence and the scale inside
        // it are the other two, and the interval takes none. Both end within 0.25 s, before the
        // next round starts.
        Tweens::Sequence().AppendInterval(0.125f).Append(Tweens::Scale(cg->transform(), 1.2f, 0.125f));
        Run(0.5f);
    }
    // Five rounds make do with the three records of the first, and all of them are back in the
    // pool.
    EXPECT_EQ(sys.createdCount(), 3);
    EXPECT_EQ(sys.pooledCount(), 3);
    EXPECT_FALSE(first.IsActive());
    first.Kill();  // a stale handle does nothing to the record's new owner
    // Takes a pooled record while the old handle is still held, so the next kill shows that the
    // handle cannot reach a newer tween.
    Tween now = Tweens::Fade(cg, 0.5f, 1);
    first.Kill();
    EXPECT_TRUE(now.IsActive());
}
