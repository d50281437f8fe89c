#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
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
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();

    rt.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.Start", "a.FixedUpdate", "physics", "a.Update", "animation",
                                             "a.LateUpdate", "tween", "camera", "render", "end"}));
    log.clear();
    rt.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "a.FixedUpdate", "physics", "a.Update", "routine", "animation",
                                             "a.LateUpdate", "tween", "camera", "render", "end"}));
}

TEST_F(FrameOrderTest, StartRunsBeforeFirstUpdateAndNewComponentsWaitForNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            Note("spawner.Update");
            if (!spawned) {
                spawned = true;
                GameObject::Create("b")->AddComponent<Recorder>("b");
            }
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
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
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
    rt.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_EQ(fixed, 50);
    EXPECT_NEAR(rt.time().time, 1.0, 1e-4);
    EXPECT_NEAR(rt.time().unscaledTime, 2.0, 1e-4);
}

TEST_F(FrameOrderTest, InactiveObjectsWakeOnFirstActivationAndDisableOnDeactivation) {
    GameObject* parent = GameObject::Create("p");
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
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtEndOfFrameAndClearsWeakSlots) {
    static Weak<Recorder> slot;
    GameObject* go = GameObject::Create("d");
    slot = go->AddComponent<Recorder>("d");
    rt.Step(0.01f);
    Destroy(go);
    EXPECT_TRUE(slot);  // still usable until the frame ends
    rt.Step(0.01f);
    EXPECT_FALSE(slot);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "d.OnDisable");
    EXPECT_EQ(log.back(), "d.OnDestroy");
    EXPECT_EQ(GameObject::Find("d"), nullptr);
}

TEST_F(FrameOrderTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* go = GameObject::Create("late");
    Weak<GameObject> w(go);
    Destroy(go, 0.5f);
    for (int i = 0; i < 29; ++i) rt.Step(1.0f / 60.0f);
    EXPECT_TRUE(w);
    rt.Step(1.0f / 60.0f);
    rt.Step(1.0f / 60.0f);
    EXPECT_FALSE(w);
}

TEST_F(FrameOrderTest, HooksMayAddAndRemoveHooksWhileRunning) {
    Runtime::HookId self = 0;
    int added = 0, ran = 0;
    self = rt.AddHook(Phase::Animation, [&] {
        ++ran;
        for (int i = 0; i < 20; ++i) rt.AddHook(Phase::Animation, [&] { ++added; }, i % 2 ? 10 : -10);
        rt.RemoveHook(self);
    });
    rt.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(added, 0);  // hooks added while their phase runs start next time
    rt.Step();
    EXPECT_EQ(ran, 1);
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
    struct Derived : Counts {};          // inherits the override
    struct Quiet : Component {};         // no frame hooks at all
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
    EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnDisable", "r.OnDisable", "base.OnEnable", "r.OnEnable"}));
}
