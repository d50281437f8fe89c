/*
 * Pins down the order in which a runtime calls components, coroutines and phase hooks within a
 * frame, and what happens when objects are switched, spawned or destroyed in the middle of it.
 * Components and hooks write short lines to a shared log through Note, and the tests step the
 * runtime and compare the log with the expected sequence. Most tests clear the log between stages
 * so that each comparison covers one stage. Later tests switch objects back or attach components
 * from inside a hook, where a pass over the components is easiest to upset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
// Components have no access to the fixture, so they reach its log through this pointer. It is null
// outside a test, and Note then drops the line.
std::vector<std::string>* g_log = nullptr;
void Note(std::string s) {
    if (g_log) g_log->push_back(std::move(s));
}

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override { Note(tag + ".Update"); }
    void FixedUpdate() override { Note(tag + ".FixedUpdate"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

struct Sequencer : Component {
    // It waits before its first note, so the frame that starts the routine logs nothing for it;
    // the first "routine" comes a frame later.
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
    void Start() override { StartCoroutine(Run()); }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // The runtime is declared after the log and so destroyed before it. With the pointer cleared
    // by then, components that die with the runtime note nothing.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
    Runtime rt;
};
}  // namespace

TEST_F(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    go->AddComponent<Sequencer>();
    rt.AddHook(Phase::Input, [] { Note("input"); });
    rt.AddHook(Phase::Physics, [] { Note("physics"); });
    rt.AddHook(Phase::Animation, [] { Note("animation"); });
    rt.AddHook(Phase::Tween, [] { Note("tween"); });
    rt.AddHook(Phase::Camera, [] { Note("camera"); });
    rt.AddHook(Phase::Render, [] { Note("render"); });
    rt.AddHook(Phase::EndOfFrame, [] { Note("end"); });
    // Both calls happen inside AddComponent, before any step has run.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();

    rt.Step(0.02f);  // exactly one fixed step
    // Start comes after the input phase and before the first FixedUpdate. The routine is missing
    // because it has only just reached its first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.Start", "a.FixedUpdate", "physics", "a.Update", "animation",
                                             "a.LateUpdate", "tween", "camera", "render", "end"}));
    log.clear();
    rt.Step(0.02f);
    // No Start this time, and the waiting routine resumes between Update and the animation phase.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.FixedUpdate", "physics", "a.Update", "routine", "animation",
                                             "a.LateUpdate", "tween", "camera", "render", "end"}));
}

TEST_F(FrameOrderTest, StartRunsBeforeFirstUpdateAndNewComponentsWaitForNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            Note("spawner.Update");
            // Without the flag each later frame would add another b.
            if (!spawned) {
                spawned = true;
                GameObject::Create("b")->AddComponent<Recorder>("b");
            }
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    // Half a fixed step, so this frame has no FixedUpdate. The next one fills the accumulator to
    // 0.02 and b gets its first, after its Start.
    rt.Step(0.01f);
    // b woke at creation, but its Start and Update wait for the next frame;
    // LateUpdate also waits for Start.
    EXPECT_EQ(log, (std::vector<std::string>{"spawner.Update", "b.Awake", "b.OnEnable"}));
    log.clear();
    rt.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "b.FixedUpdate", "spawner.Update", "b.Update", "b.LateUpdate"}));
}

TEST_F(FrameOrderTest, FixedStepsFollowTheAccumulatorAndStopAtTimeScaleZero) {
    int fixed = 0;
    rt.AddHook(Phase::Physics, [&] { ++fixed; });
    // A frame of about 0.0167 s is shorter than a fixed step, so some frames run none; what is
    // left carries over, and 1 / 0.02 gives 50.
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
    // Scaled time stops here, and the fixed steps with it, while unscaled time goes on from 1 s to
    // 2 s.
    rt.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(fixed, 50);
    EXPECT_NEAR(rt.time().time, 1.0, 1e-4);
    EXPECT_NEAR(rt.time().unscaledTime, 2.0, 1e-4);
}

TEST_F(FrameOrderTest, InactiveObjectsWakeOnFirstActivationAndDisableOnDeactivation) {
    GameObject* parent = GameObject::Create("p");
    // Switched off before the child exists, so the child is inactive through its parent alone and
    // its Awake is put off.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());
    rt.Step(0.01f);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    // No step ran while the child was on, so there is no Start or Update in between.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtEndOfFrameAndClearsWeakSlots) {
    // A static slot outlives the object it points to, so it has to turn empty by itself when that
    // object is destroyed.
    static Weak<Recorder> slot;
    GameObject* go = GameObject::Create("d");
    slot = go->AddComponent<Recorder>("d");
    rt.Step(0.01f);
    Destroy(go);
    EXPECT_TRUE(slot);  // still usable until the frame ends
    rt.Step(0.01f);
    EXPECT_FALSE(slot);
    // The size is unsigned, so size() - 2 would wrap round on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "d.OnDisable");
    EXPECT_EQ(log.back(), "d.OnDestroy");
    EXPECT_EQ(GameObject::Find("d"), nullptr);
}

TEST_F(FrameOrderTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* go = GameObject::Create("late");
    Weak<GameObject> w(go);
    Destroy(go, 0.5f);
    // 29 frames make about 0.483 s, short of the 0.5 s delay. The 30th reaches it, and one more
    // leaves room for rounding.
    for (int i = 0; i < 29; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_TRUE(w);
    rt.Step(1.0f / 60.0f);
    rt.Step(1.0f / 60.0f);
    EXPECT_FALSE(w);
}

TEST_F(FrameOrderTest, HooksMayAddAndRemoveHooksWhileRunning) {
    // The hook removes itself by an id that is known only once AddHook has returned, so the
    // variable is declared first and captured by reference.
    Runtime::HookId self = 0;
    int added = 0, ran = 0;
    self = rt.AddHook(Phase::Animation, [&] {
        ++ran;
        // Half of the twenty get order 10 and half -10, so neither a late nor an early place may
        // let a new hook into the pass under way.
        for (int i = 0; i < 20; ++i) rt.AddHook(Phase::Animation, [&] { ++added; }, i % 2 ? 10 : -10);
        rt.RemoveHook(self);
    });
    rt.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(added, 0);  // hooks added while their phase runs start next time
    rt.Step();
    EXPECT_EQ(ran, 1);
    // Each of the twenty ran once, and the hook that added them was gone.
    EXPECT_EQ(added, 20);

    // One added to a later phase of the frame runs in it that same frame.
    int later = 0;
    Runtime::HookId adder = 0;
    adder = rt.AddHook(Phase::Input, [&] {
        rt.AddHook(Phase::Render, [&] { ++later; });
        rt.RemoveHook(adder);
    });
    rt.Step();
    EXPECT_EQ(later, 1);
}

TEST_F(FrameOrderTest, FrameHooksReachOverridesInheritedFromAnyBase) {
    struct Counts : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // Update is declared one class up, so a check of the attached class alone would miss it.
    struct Derived : Counts {};          // inherits the override
    struct Quiet : Component {};         // no frame hooks at all
    // A private override cannot be named from outside the class, but a virtual call through
    // Component still reaches it, so it must run each frame.
    struct Hidden : Component {          // an override the runtime cannot name
    private:
        void LateUpdate() override { Note("hidden.LateUpdate"); }
    };
    GameObject* go = GameObject::Create("hooks");
    auto* d = go->AddComponent<Derived>();
    go->AddComponent<Quiet>();
    go->AddComponent<Hidden>();
    rt.Step();
    rt.Step();
    EXPECT_EQ(d->updates, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hidden.LateUpdate"), 2);
}

TEST_F(FrameOrderTest, SwitchingReachesOnEnableAndOnDisableInheritedOrHidden) {
    struct Base : Component {
        void OnEnable() override { Note("base.OnEnable"); }
    };
    struct Derived : Base {};  // inherits OnEnable, keeps OnDisable
    struct Hidden : Component {
    private:
        void OnDisable() override { Note("hidden.OnDisable"); }
    };
    GameObject* go = GameObject::Create("switch");
    go->AddComponent<Derived>();
    go->AddComponent<Hidden>();
    go->AddComponent<Recorder>("r");
    rt.Step();
    log.clear();
    go->SetActive(false);
    go->SetActive(true);
    // The first object has no OnDisable of its own and the second no OnEnable, so each shows up in
    // one half only; within each half the order is that of attaching.
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnDisable", "r.OnDisable", "base.OnEnable", "r.OnEnable"}));
}

namespace {
// Logs its switches as "s<place>"; armed, switches its object back from
// inside the hook, or attaches a Recorder "new" to it when switched on.
struct Switcher : Component {
    enum class Act { None, SwitchBack, Attach };
    explicit Switcher(int place) : name("s" + std::to_string(place)) {}
    std::string name;
    // What to do at the next switch. The tests set it just before that switch, because either hook
    // resets it to None.
    Act act = Act::None;
    void OnEnable() override {
        Note(name + ".OnEnable");
        const Act now = std::exchange(act, Act::None);  // once: the switch back calls it again
        if (now == Act::SwitchBack) gameObject().SetActive(false);
        if (now == Act::Attach) gameObject().AddComponent<Recorder>("new");
    }
    void OnDisable() override {
        Note(name + ".OnDisable");
        // The exchange also disarms Attach, so an action armed before a switch-off is lost and
        // does not wait for the next switch-on.
        if (std::exchange(act, Act::None) == Act::SwitchBack) gameObject().SetActive(true);
    }
};

// Both ends are included. A last below first gives an empty list, which is what the case with no
// components expects from 0 to -1.
std::vector<std::string> Calls(const std::string& hook, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back("s" + std::to_string(i) + "." + hook);
    return out;
}
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

// Switching steps through the components one by one, whatever their place,
// and stops at once when a hook switches the object back: the components
// after it are not called, those before it are switched back in order.
TEST_F(FrameOrderTest, ASwitchBackFromAnyPlaceStopsThePassThere) {
    struct Case {
        int count;
        // Counted from 0 in the order of attaching.
        int place;  // the one that switches back (-1: none)
        // True tests the pass that switches off, with the hook switching back on; false tests the
        // reverse.
        bool whileOff;
    };
    // Plain passes over 0 to 6 components first, then six components with the switch back at the
    // start, in the middle and at the end, in both directions.
    const Case cases[] = {{0, -1, true}, {1, -1, true}, {2, -1, false}, {4, -1, true}, {6, -1, false},
                          {6, 0, true},  {6, 1, true},  {6, 2, true},   {6, 3, true},  {6, 5, true},
                          {6, 0, false}, {6, 1, false}, {6, 2, false},  {6, 3, false}, {6, 5, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.count << " components, place " << k.place << (k.whileOff ? " off" : " on"));
        GameObject* go = GameObject::Create("switch");
        std::vector<Switcher*> s;
        for (int i = 0; i < k.count; ++i) s.push_back(go->AddComponent<Switcher>(i));
        rt.Step();
        // A pass that switches on has to start from an object that is off. This comes before
        // arming, since OnDisable would use up the action.
        if (!k.whileOff) go->SetActive(false);
        log.clear();
        if (k.place >= 0) s[static_cast<size_t>(k.place)]->act = Switcher::Act::SwitchBack;
        go->SetActive(!k.whileOff);
        const std::string first = k.whileOff ? "OnDisable" : "OnEnable";
        const std::string back = k.whileOff ? "OnEnable" : "OnDisable";
        if (k.place < 0) {
            EXPECT_EQ(log, Calls(first, 0, k.count - 1));
            EXPECT_EQ(go->activeSelf(), !k.whileOff);
        } else {
            // For place 2 while switching off: s0, s1 and s2 log OnDisable, then the same three
            // log OnEnable. The switch back runs inside the hook of s2, and s3 to s5 are never
            // called.
            EXPECT_EQ(log, Joined(Calls(first, 0, k.place), Calls(back, 0, k.place)));
            // The object ends up in the state it had before the switch.
            EXPECT_EQ(go->activeSelf(), k.whileOff);
            // Those never reached were left as their object is now: the next switch calls all.
            log.clear();
            go->SetActive(!k.whileOff);
            // Had the interrupted pass marked the unreached components as switched, they would be
            // missing here.
            EXPECT_EQ(log, Calls(first, 0, k.count - 1));
        }
        DestroyImmediate(go);
        log.clear();
    }
}

// A component attached by a hook while its object is switched on wakes at
// once and is not switched on a second time when the pass reaches it.
TEST_F(FrameOrderTest, AComponentAttachedWhileSwitchingOnWakesOnceWhateverItsPlace) {
    for (int place = 0; place < 5; ++place) {
        SCOPED_TRACE(place);
        GameObject* go = GameObject::Create("attach");
        std::vector<Switcher*> s;
        // One component more than the place says, so the armed one is last and the new Recorder
        // lands right behind it, where the running pass would reach it next.
        for (int i = 0; i <= place; ++i) s.push_back(go->AddComponent<Switcher>(i));
        rt.Step();
        go->SetActive(false);
        log.clear();
        s.back()->act = Switcher::Act::Attach;
        go->SetActive(true);
        // The new component wakes inside the hook of the last one. A second new.OnEnable would
        // mean the pass had called it again.
        EXPECT_EQ(log, Joined(Calls("OnEnable", 0, place), {"new.Awake", "new.OnEnable"}));
        log.clear();
        go->SetActive(false);
        // From here on it is switched like the others, last in line.
        EXPECT_EQ(log, Joined(Calls("OnDisable", 0, place), {"new.OnDisable"}));
        DestroyImmediate(go);
        log.clear();
    }
}
