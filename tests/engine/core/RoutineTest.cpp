#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    Runtime rt;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};

Routine Waits(std::vector<std::string>& log, float s, bool real) {
    log.push_back("begin");
    if (real) co_await WaitRealtime(s);
    else co_await WaitSeconds(s);
    log.push_back("end");
}

}  // namespace

TEST_F(RoutineTest, StartingRunsSynchronouslyToTheFirstWait) {
    host->StartCoroutine(Waits(log, 1.0f, false));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroAndRealWaitDoesNot) {
    std::vector<std::string> scaledLog, realLog;
    host->StartCoroutine(Waits(scaledLog, 0.5f, false));
    host->StartCoroutine(Waits(realLog, 0.5f, true));
    rt.time().timeScale = 0;
    Frames(60);
    EXPECT_EQ(scaledLog.size(), 1u);
    EXPECT_EQ(realLog.size(), 2u);
    rt.time().timeScale = 1;
    Frames(29);
    EXPECT_EQ(scaledLog.size(), 1u);
    Frames(2);
    EXPECT_EQ(scaledLog.size(), 2u);
}

TEST_F(RoutineTest, ScaledWaitResumesOnTheFirstFrameAtOrPastItsTime) {
    int64_t resumedAt = -1;
    auto r = [&]() -> Routine {
        co_await WaitSeconds(0.1f);
        resumedAt = Time::frameCount();
    };
    host->StartCoroutine(r());
    Frames(5);
    EXPECT_EQ(resumedAt, -1);
    Frames(1);  // six frames of 1/60 s reach 0.1 s
    EXPECT_EQ(resumedAt, 6);
}

TEST_F(RoutineTest, FrameWaitsCountFrames) {
    std::vector<int64_t> frames;
    auto r = [&]() -> Routine {
        co_await NextFrame();
        frames.push_back(Time::frameCount());
        co_await WaitFrames(3);
        frames.push_back(Time::frameCount());
    };
    rt.Step();
    host->StartCoroutine(r());  // started after frame 1
    Frames(5);
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 5}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheParentWhenTheChildEnds) {
    auto child = [&]() -> Routine {
        log.push_back("child begin");
        co_await NextFrame();
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        log.push_back("parent begin");
        co_await child();
        log.push_back("parent end");
    };
    host->StartCoroutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndTheOwnersSequences) {
    auto forever = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    };
    host->StartCoroutine(forever());
    Frames(2);
    EXPECT_EQ(log.size(), 2u);
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(log.size(), 2u);  // reactivation does not restart it
    host->StartCoroutine(forever());
    Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, SwitchingOffStopsTheSequenceLeftAfterOthersOfItsOwnerEnded) {
    // Each row ends some of the owner's sequences before "last" starts or
    // while it runs; switching off must still stop "last".
    auto once = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("once");
    };
    auto forever = [&](const char* name) -> Routine {
        for (;;) {
            co_await NextFrame();
            log.push_back(name);
        }
    };
    struct Case {
        const char* name;
        std::function<void(Host&)> before;  // may end sequences of the host
        bool startOnceWith;                   // "once" starts beside "last" and ends first
    };
    const Case cases[] = {
        {"the only one ended before", [this](Host&) { Frames(2); }, false},
        {"the only one stopped before", [](Host& h) { h.StopAllCoroutines(); }, false},
        {"one ended beside it", [](Host&) {}, true},
        {"switched off and on before", [](Host& h) {
             h.gameObject().SetActive(false);
             h.gameObject().SetActive(true);
         }, false},
    };
    for (const Case& c : cases) {
        auto* h = GameObject::Create(c.name)->AddComponent<Host>();
        h->StartCoroutine(once());
        c.before(*h);
        if (c.startOnceWith) h->StartCoroutine(once());
        h->StartCoroutine(forever("last"));
        Frames(2);
        ASSERT_EQ(std::count(log.begin(), log.end(), "last"), 2) << c.name;
        h->gameObject().SetActive(false);
        Frames(3);
        EXPECT_EQ(std::count(log.begin(), log.end(), "last"), 2) << c.name;
        EXPECT_EQ(rt.RunningRoutineCount(), 0u) << c.name;
        log.clear();
    }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsSequencesRunning) {
    auto forever = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    };
    host->StartCoroutine(forever());
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, ASequenceMayStopItsOwnHandleAndStartASuccessor) {
    RoutineHandle self;
    auto successor = [&]() -> Routine {
        log.push_back("successor");
        co_return;
    };
    auto first = [&]() -> Routine {
        co_await NextFrame();
        host->StopCoroutine(self);
        host->StartCoroutine(successor());
        log.push_back("after stop");  // runs on until the next wait
        co_await NextFrame();
        log.push_back("never");
    };
    self = host->StartCoroutine(first());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"successor", "after stop"}));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    auto tick = [&](std::string name) -> Routine {
        for (;;) {
            co_await NextFrame();
            log.push_back(name);
        }
    };
    RoutineHandle a = host->StartCoroutine(tick("a"));
    host->StartCoroutine(tick("b"));
    rt.Step();
    host->StopCoroutine(a);
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
    host->StopAllCoroutines();
    rt.Step();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, SequencesResumeInStartOrder) {
    auto tick = [&](std::string name) -> Routine {
        co_await WaitSeconds(0.05f);
        log.push_back(name);
    };
    host->StartCoroutine(tick("first"));
    host->StartCoroutine(tick("second"));
    host->StartCoroutine(tick("third"));
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RoutineTest, PredicateFixedAndEndOfFrameWaits) {
    bool flag = false;
    std::vector<std::string> order;
    rt.AddHook(Phase::Physics, [&] { order.push_back("physics"); });
    rt.AddHook(Phase::Render, [&] { order.push_back("render"); });
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        order.push_back("until");
        co_await WaitFixed();
        order.push_back("fixed");
        co_await WaitEndOfFrame();
        order.push_back("endOfFrame");
    };
    host->StartCoroutine(r());
    rt.Step(0.01f);
    EXPECT_EQ(order, (std::vector<std::string>{"render"}));
    order.clear();
    flag = true;
    rt.Step(0.01f);  // no fixed step yet (accumulator at 0.02)
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "until", "render"}));
    order.clear();
    rt.Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "fixed", "render", "endOfFrame"}));
}

TEST_F(RoutineTest, FixedAndEndOfFrameWaitsResumeAfterOthersOfTheirKindStoppedOrEnded) {
    // The scheduler skips these two waits' passes when nothing waits for them:
    // stopped, ended and repeated waits must leave that count right.
    auto once = [&](std::string name, bool fixed) -> Routine {
        if (fixed) co_await WaitFixed();
        else co_await WaitEndOfFrame();
        log.push_back(name);
    };
    auto every = [&](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) {
            co_await WaitEndOfFrame();
            log.push_back("every");
            co_await NextFrame();
        }
    };
    RoutineHandle fixed = host->StartCoroutine(once("stopped fixed", true));
    RoutineHandle end = host->StartCoroutine(once("stopped end", false));
    host->StopCoroutine(fixed);
    host->StopCoroutine(end);
    Frames(3);
    EXPECT_TRUE(log.empty());
    host->StartCoroutine(every(3));
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"every", "every", "every"}));
    log.clear();
    host->StartCoroutine(once("fixed", true));
    host->StartCoroutine(once("end", false));
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "end"}));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AnErrorInsideASequenceEndsOnlyThatSequence) {
    auto bad = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(bad());
    host->StartCoroutine(Waits(log, 0.05f, false));
    EXPECT_NO_THROW(Frames(5));
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, TimedWaitsEachResumeOnTheirDueFrameWhateverOthersWaitFor) {
    // The frame pass is skipped while every timed wait is short of its time:
    // a wait set later with an earlier end, one set by a resumed sequence and
    // one of another clock must still resume on their own frames.
    std::vector<std::pair<std::string, int64_t>> resumed;
    auto note = [&](std::string name) { resumed.emplace_back(std::move(name), Time::frameCount()); };
    auto seconds = [&](std::string name, float s, bool real) -> Routine {
        if (real) co_await WaitRealtime(s);
        else co_await WaitSeconds(s);
        note(name);
    };
    auto chain = [&]() -> Routine {
        co_await WaitFrames(2);
        note("chain frames");
        co_await WaitSeconds(0.05f);  // three frames after frame 2
        note("chain seconds");
    };
    host->StartCoroutine(seconds("long", 1.0f, false));  // past frame 70 at half scale
    Frames(10);
    host->StartCoroutine(seconds("short", 0.1f, false));  // six frames after frame 10
    host->StartCoroutine(chain());
    rt.time().timeScale = 0.5f;
    host->StartCoroutine(seconds("real", 0.1f, true));  // real time: six frames
    Frames(60);
    using R = std::vector<std::pair<std::string, int64_t>>;
    // At half scale from frame 10 on: 0.1 s of scaled time takes twelve frames.
    EXPECT_EQ(resumed, (R{{"chain frames", 12}, {"real", 16}, {"chain seconds", 18}, {"short", 22}}));
}

namespace {

// Starts a ticking sequence each time it is switched on, as pooled effects do:
// switching it off and on stops that sequence and starts a new one, which
// then resumes after every sequence started before it.
struct Ticker : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<Ticker*> stopsWhenRun;  // switched off from inside its sequence, once
    void OnEnable() override { StartCoroutine(Tick()); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            log->push_back(name);
            for (Ticker* t : std::exchange(stopsWhenRun, {})) t->gameObject().SetActive(false);
        }
    }
};

}  // namespace

TEST_F(RoutineTest, RestartedSequencesResumeInRestartOrderThroughManyCycles) {
    // A model of the start order checked against the frames' resume order while
    // sequences are stopped and started again, their storage reused each time.
    std::vector<Ticker*> tickers;
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        auto* t = GameObject::Create(name)->AddComponent<Ticker>();
        t->log = &log;
        t->name = name;
        t->gameObject().SetActive(false);
        tickers.push_back(t);
    }
    for (Ticker* t : tickers) {
        t->gameObject().SetActive(true);
        order.push_back(t->name);
    }
    // Each row: the tickers switched off and on again before a frame, in turn.
    const std::vector<std::vector<int>> cycles = {
        {1}, {0, 0}, {4, 2, 1}, {3}, {2, 3, 2}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1, 1, 1}, {}, {2},
    };
    for (size_t row = 0; row < cycles.size(); ++row) {
        for (int i : cycles[row]) {
            tickers[i]->gameObject().SetActive(false);
            tickers[i]->gameObject().SetActive(true);
            std::erase(order, tickers[i]->name);
            order.push_back(tickers[i]->name);
        }
        log.clear();
        rt.Step();
        EXPECT_EQ(log, order) << "after cycle row " << row;
    }
    EXPECT_EQ(rt.RunningRoutineCount(), tickers.size());
}

TEST_F(RoutineTest, ASequenceSwitchingOthersOffStopsOnlyThoseNotYetResumed) {
    // b, when resumed, switches off a (resumed before it this frame) and c (not
    // yet): c does not run this frame; both, switched on again, run after b.
    // Then a sequence switching its own object off ends, and the storage it
    // leaves serves a new sequence that runs on as usual.
    std::vector<Ticker*> t;
    for (const char* name : {"a", "b", "c"}) {
        auto* k = GameObject::Create(name)->AddComponent<Ticker>();
        k->log = &log;
        k->name = name;
        t.push_back(k);
    }
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    t[1]->stopsWhenRun = {t[0], t[2]};
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    t[2]->gameObject().SetActive(true);
    t[0]->gameObject().SetActive(true);
    log.clear();
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
    t[1]->stopsWhenRun = {t[1]};
    log.clear();
    rt.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(rt.RunningRoutineCount(), 2u);
    t[1]->gameObject().SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        log.clear();
        rt.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"})) << "frame " << frame;
    }
}

namespace {

// Logs "<name>@<frame>" when its timer or its sequence ends.
struct Named : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note() { log->push_back(name + "@" + std::to_string(Runtime::Current().frameCount())); }
    static void Done(Component& c) { static_cast<Named&>(c).Note(); }
    Routine Twin(float s) {
        co_await WaitSeconds(s);
        Note();
    }
};

}  // namespace

TEST_F(RoutineTest, ATimerEndsOnTheFrameAndInTheOrderOfItsSequenceTwin) {
    // Each row's timer is started just before a sequence that waits as long:
    // both must end on the same frame, next to each other among all the rows'
    // ends (start order), through a stretch at time scale 0 and a restart.
    const float durations[] = {0, 0.001f, 1.0f / 60, 0.05f, 0.1f, 0.1f, 0.1f, 0.5f};
    std::vector<std::pair<Named*, Named*>> twins;
    auto make = [&](const std::string& name) {
        auto* n = GameObject::Create(name)->AddComponent<Named>();
        n->log = &log;
        n->name = name;
        return n;
    };
    for (size_t i = 0; i < std::size(durations); ++i) {
        Named* timer = make("t" + std::to_string(i));
        Named* sequence = make("s" + std::to_string(i));
        EXPECT_TRUE(timer->StartTimer(durations[i], &Named::Done));
        sequence->StartCoroutine(sequence->Twin(durations[i]));
        twins.emplace_back(timer, sequence);
        if (i == 3) {
            Frames(2);
            rt.time().timeScale = 0;
            Frames(5);
            rt.time().timeScale = 1;
        }
    }
    // Row 5 started again: it now ends after row 6, on the same frame.
    twins[5].first->StopAllCoroutines();
    twins[5].second->StopAllCoroutines();
    twins[5].first->StartTimer(durations[5], &Named::Done);
    twins[5].second->StartCoroutine(twins[5].second->Twin(durations[5]));
    EXPECT_EQ(rt.RunningRoutineCount(), 2 * std::size(durations) - (log.size()));
    Frames(40);
    ASSERT_EQ(log.size(), 2 * std::size(durations));
    for (size_t k = 0; k < log.size(); k += 2) {
        EXPECT_EQ(log[k][0], 't') << log[k];
        EXPECT_EQ(log[k].substr(1), log[k + 1].substr(1)) << "a timer and its twin end apart";
    }
    auto at = [&](const std::string& name) { return std::find_if(log.begin(), log.end(), [&](const std::string& e) {
                                                 return e.rfind(name + "@", 0) == 0;
                                             }) - log.begin(); };
    EXPECT_EQ(log[at("t5")].substr(2), log[at("t6")].substr(2));
    EXPECT_GT(at("t5"), at("s6")) << "a restarted timer resumes after those started before it";
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ATimerStopsWithItsOwnersSequences) {
    // How each row stops the timer, and whether its call must still come.
    struct Case {
        const char* name;
        void (*stop)(Named&, RoutineHandle);
        bool ends;
    };
    const Case cases[] = {
        {"left running", [](Named&, RoutineHandle) {}, true},
        {"stopped by its handle", [](Named& n, RoutineHandle h) { n.StopCoroutine(h); }, false},
        {"another handle stopped", [](Named& n, RoutineHandle) { n.StopCoroutine(RoutineHandle{999999}); }, true},
        {"all stopped", [](Named& n, RoutineHandle) { n.StopAllCoroutines(); }, false},
        {"object switched off", [](Named& n, RoutineHandle) { n.gameObject().SetActive(false); }, false},
        {"switched off and on", [](Named& n, RoutineHandle) {
             n.gameObject().SetActive(false);
             n.gameObject().SetActive(true);
         }, false},
        {"component disabled", [](Named& n, RoutineHandle) { n.SetEnabled(false); }, true},
        {"object destroyed", [](Named& n, RoutineHandle) { Destroy(&n.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        log.clear();
        auto* n = GameObject::Create(c.name)->AddComponent<Named>();
        n->log = &log;
        n->name = c.name;
        const RoutineHandle h = n->StartTimer(0.1f, &Named::Done);
        ASSERT_TRUE(h) << c.name;
        Frames(2);
        c.stop(*n, h);
        Frames(10);
        EXPECT_EQ(log.size(), c.ends ? 1u : 0u) << c.name;
        EXPECT_EQ(rt.RunningRoutineCount(), 0u) << c.name;
    }
    // Not on an inactive object; a timer whose call switches its own object
    // off ends once, and the object starts a new one when on again.
    auto* off = GameObject::Create("off")->AddComponent<Named>();
    off->gameObject().SetActive(false);
    EXPECT_FALSE(off->StartTimer(0.1f, &Named::Done));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
    auto* self = GameObject::Create("self")->AddComponent<Named>();
    self->StartTimer(0.05f, [](Component& c) { c.gameObject().SetActive(false); });
    Frames(10);
    EXPECT_FALSE(self->gameObject().activeSelf());
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
    self->gameObject().SetActive(true);
    self->log = &log;
    self->name = "self";
    log.clear();
    EXPECT_TRUE(self->StartTimer(0, &Named::Done));
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, ARestartedTimerEndsAsIfStartedAgainButKeepsItsPlace) {
    auto make = [&](const std::string& name) {
        auto* n = GameObject::Create(name)->AddComponent<Named>();
        n->log = &log;
        n->name = name;
        return n;
    };
    Named* first = make("restarted");
    Named* middle = make("middle");
    Named* fresh = make("fresh");
    const RoutineHandle old = first->StartTimer(0.5f, &Named::Done);
    Frames(3);
    middle->StartTimer(0.2f, &Named::Done);
    const RoutineHandle again = first->RestartTimer(old, 0.2f);
    fresh->StartTimer(0.2f, &Named::Done);
    ASSERT_TRUE(again);
    EXPECT_NE(again, old);
    EXPECT_EQ(rt.RunningRoutineCount(), 3u);
    first->StopCoroutine(old);  // no longer its handle
    Frames(30);
    // One end each, on the frame a timer started at the restart ends, and
    // before the timer started after its first start.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].rfind("restarted@", 0), 0u);
    EXPECT_EQ(log[1].rfind("middle@", 0), 0u);
    EXPECT_EQ(log[0].substr(log[0].find('@')), log[2].substr(log[2].find('@')));
    EXPECT_EQ(log[2].rfind("fresh@", 0), 0u);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
    // Restarted again and again, it still ends once, from the last restart;
    // its newest handle stops it.
    log.clear();
    RoutineHandle h = first->StartTimer(0.1f, &Named::Done);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        h = first->RestartTimer(h, 0.1f);
        ASSERT_TRUE(h) << i;
    }
    Frames(4);
    EXPECT_TRUE(log.empty());
    Frames(10);
    EXPECT_EQ(log.size(), 1u);
    h = first->StartTimer(0.1f, &Named::Done);
    h = first->RestartTimer(h, 0.1f);
    first->StopCoroutine(h);
    Frames(20);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
    // A wait of NaN seconds never ends, restarted as started.
    log.clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    h = first->RestartTimer(first->StartTimer(0.1f, &Named::Done), nan);
    ASSERT_TRUE(h);
    fresh->StartTimer(nan, &Named::Done);
    Frames(30);
    EXPECT_TRUE(log.empty());
    first->StopCoroutine(h);
    fresh->StopAllCoroutines();
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RestartTimerRefusesAnythingButAWaitingLoneTimerAndChangesNothing) {
    // Each row sets up `n` (a timer of 0.1 s started unless `timer` is off)
    // and returns the handle to restart; the restart must give none, and the
    // timer, if any, end at its own time as if nothing was asked.
    struct Case {
        const char* name;
        RoutineHandle (*setUp)(Named& n, Named& other, RoutineHandle timer);
        bool timerEnds;  // the 0.1 s timer still ends on its time
    };
    const Case cases[] = {
        {"no handle", [](Named&, Named&, RoutineHandle) { return RoutineHandle{}; }, true},
        {"another component's timer",
         [](Named&, Named& other, RoutineHandle) { return other.StartTimer(0.1f, &Named::Done); }, true},
        {"a sequence running beside it",
         [](Named& n, Named&, RoutineHandle t) {
             n.StartCoroutine(n.Twin(5.0f));
             return t;
         },
         true},
        {"a sequence, not a timer",
         [](Named& n, Named&, RoutineHandle) {
             n.StopAllCoroutines();
             return n.StartCoroutine(n.Twin(5.0f));
         },
         false},
        {"stopped", [](Named& n, Named&, RoutineHandle t) {
             n.StopCoroutine(t);
             return t;
         }, false},
        {"object switched off", [](Named& n, Named&, RoutineHandle t) {
             n.gameObject().SetActive(false);
             return t;
         }, false},
        {"component being destroyed", [](Named& n, Named&, RoutineHandle t) {
             Destroy(&n);
             return t;
         }, false},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* go = GameObject::Create(c.name);
        auto* n = go->AddComponent<Named>();
        GameObject* otherGo = GameObject::Create("other");
        auto* other = otherGo->AddComponent<Named>();
        std::vector<std::string> otherLog;
        other->log = &otherLog;
        other->name = "other";
        n->log = &log;
        n->name = c.name;
        const RoutineHandle timer = n->StartTimer(0.1f, &Named::Done);
        const RoutineHandle asked = c.setUp(*n, *other, timer);
        const size_t running = rt.RunningRoutineCount();
        EXPECT_FALSE(n->RestartTimer(asked, 1.0f)) << c.name;
        EXPECT_EQ(rt.RunningRoutineCount(), running) << c.name;
        Frames(8);  // 0.13 s
        EXPECT_EQ(log.size(), c.timerEnds ? 1u : 0u) << c.name;
        Destroy(go);
        Destroy(otherGo);
        Frames(1);
        EXPECT_EQ(rt.RunningRoutineCount(), 0u) << c.name;
    }
    // Asked from its own call, the timer is under way: none.
    auto* self = GameObject::Create("self")->AddComponent<Named>();
    static RoutineHandle inCall, own;
    own = self->StartTimer(0.05f, [](Component& c) { inCall = c.RestartTimer(own, 1.0f); });
    Frames(10);
    EXPECT_FALSE(inCall);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ASequenceThatFreesItsOwnOwnerEndsWithItAndLeavesTheOthersRunning) {
    // Each row's sequence frees its own component (alone, or with its object)
    // while it runs, then reaches a wait: it never resumes, and the scheduler
    // no longer reads the freed owner (its list of sequences goes with it).
    // A sequence of another component started after it still resumes.
    struct Case {
        const char* name;
        void (*free)(Named&);
    };
    const Case cases[] = {
        {"component", [](Named& n) { DestroyImmediate(&n); }},
        {"object", [](Named& n) { DestroyImmediate(&n.gameObject()); }},
    };
    for (const Case& c : cases) {
        log.clear();
        auto* n = GameObject::Create(c.name)->AddComponent<Named>();
        n->log = &log;
        n->name = c.name;
        auto* other = GameObject::Create("other")->AddComponent<Named>();
        other->log = &log;
        other->name = "other";
        auto freesItself = [](Named& owner, void (*free)(Named&), std::vector<std::string>& out) -> Routine {
            co_await NextFrame();
            out.push_back("freeing");
            free(owner);
            out.push_back("freed");  // runs on until the next wait
            co_await NextFrame();
            out.push_back("never");
        };
        n->StartCoroutine(freesItself(*n, c.free, log));
        n->StartTimer(0.1f, &Named::Done);  // stops with its owner
        other->StartCoroutine(other->Twin(0.05f));
        Frames(12);
        ASSERT_EQ(log.size(), 3u) << c.name;
        EXPECT_EQ(log[0], "freeing") << c.name;
        EXPECT_EQ(log[1], "freed") << c.name;
        EXPECT_EQ(log[2].rfind("other@", 0), 0u) << c.name;
        EXPECT_EQ(rt.RunningRoutineCount(), 0u) << c.name;
        Destroy(&other->gameObject());
        Frames(1);
    }
}
