/*
 * Exercises scene loading, templates, object copying, lookup by name, contact hook tracking and
 * teardown against a real Runtime. The fixture registers two scenes that each build one object
 * with a logging component; a test asks for a load, calls Step to advance frames, then looks for
 * the objects by name. Callbacks report through static pointers to a vector owned by the test, so
 * each pointer has to be reset before its vector goes. The last two tests make their own Runtime
 * instead, one of them on a separate thread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// Logs what was already in place when Awake ran. The sibling lookup asks for a Marker, which this
// component itself satisfies, so sibling=yes needs no second one. A null log turns the logging
// off.
struct Marker : Component {
    static inline std::vector<std::string>* log = nullptr;
    std::string id;
    explicit Marker(std::string i) : id(std::move(i)) {}
    void Awake() override {
        if (log) log->push_back(id + ".Awake sees sibling=" + (GetComponent<Marker>() ? "yes" : "no") +
                                " child=" + (gameObject().transform().childCount() ? "yes" : "no"));
    }
    void OnDestroy() override {
        if (log) log->push_back(id + ".OnDestroy");
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Marker::log = &log;
        rt.scenes().RegisterScene("A", [](Scene&) { GameObject::Create("inA")->AddComponent<Marker>("a"); });
        rt.scenes().RegisterScene("B", [](Scene&) { GameObject::Create("inB")->AddComponent<Marker>("b"); });
    }
    // Members are destroyed in reverse order, so log goes before rt. Markers still alive then get
    // OnDestroy from the runtime's teardown, and without this reset they would push into a dead
    // vector.
    void TearDown() override { Marker::log = nullptr; }
    Runtime rt;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(rt.scenes().LoadScene("A"));
    // LoadScene only accepts the request; the builder runs within the next Step.
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    rt.Step();
    ASSERT_NE(GameObject::Find("inA"), nullptr);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    rt.scenes().LoadScene("B");
    rt.Step();
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    // Comparing pointers shows that the same object survived the switch, not a new one with its
    // name.
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "B");
    EXPECT_FALSE(rt.scenes().LoadScene("missing"));
}

TEST_F(SceneTest, AsyncLoadHoldsActivationUntilAllowedAndNeverActivatesBeforePointNine) {
    rt.scenes().SetAsyncLoadFrames(4);
    auto op = rt.scenes().LoadSceneAsync("A");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        rt.Step();
        seen.push_back(op->progress());
        if (op->progress() < 0.9f) {
            EXPECT_EQ(GameObject::Find("inA"), nullptr);
        }
    }
    // With 4 load frames each Step adds 0.9 / 4 = 0.225, so 0.9 is reached on the fourth Step. The
    // other four Steps of the loop stay there, because activation is held.
    EXPECT_FLOAT_EQ(seen[0], 0.225f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    op->allowSceneActivation = true;
    // Once activation is allowed, a single Step builds the scene and takes progress from 0.9 to
    // 1.0.
    rt.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("inA"), nullptr);
}

TEST_F(SceneTest, AllowedAsyncLoadActivatesTheFrameProgressReachesPointNine) {
    rt.scenes().SetAsyncLoadFrames(3);
    auto op = rt.scenes().LoadSceneAsync("B");
    rt.Step();
    rt.Step();
    EXPECT_EQ(GameObject::Find("inB"), nullptr);
    // Progress goes 0.3, 0.6, 0.9 over 3 load frames. Nobody held activation back, so the third
    // Step both reaches 0.9 and builds the scene.
    rt.Step();
    EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST_F(SceneTest, TemplatesWakeAfterTheWholeTreeExists) {
    Templates::Register("Test/Tree", [] {
        GameObject* root = GameObject::Create("root");
        // The component is added before the child exists. Waking it at once would log child=no, so
        // the expected child=yes proves that Awake waits until the builder has made the whole
        // tree.
        root->AddComponent<Marker>("root");
        GameObject::Create("child", &root->transform());
        return root;
    });
    GameObject* go = Templates::Instantiate("Test/Tree");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->templateKey(), "Test/Tree");
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake sees sibling=yes child=yes"}));
    EXPECT_NE(go->transform().Find("child"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Test/Missing"), nullptr);
    Templates::Unregister("Test/Tree");
}

TEST_F(SceneTest, ARegistrationLeftForLaterRunsOnceBeforeTheNextUseOfTheTemplates) {
    int runs = 0;
    // Calls back into Templates while it is being run, so the pending entry has to be taken down
    // before the call; otherwise the Has below would start it again.
    auto registration = [&] {
        ++runs;
        EXPECT_FALSE(Templates::Has("Test/Later"));  // no second run from inside
        Templates::Register("Test/Later", [] { return GameObject::Create("authored"); });
        Templates::Register("Test/Replaced", [] { return GameObject::Create("authored"); });
    };
    Templates::RegisterLater(registration);
    EXPECT_EQ(runs, 0);
    // A template registered afterwards replaces the one left for later, as if that had run first.
    Templates::Register("Test/Replaced", [] { return GameObject::Create("own"); });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Templates::Has("Test/Later"));
    EXPECT_EQ(Templates::Instantiate("Test/Replaced")->name(), "own");
    EXPECT_EQ(runs, 1);

    // Each entry point runs it.
    using Use = std::function<void()>;
    for (const Use& use : {Use([] { Templates::Has("Test/Other"); }), Use([] { Templates::Unregister("Test/Other"); }),
                           Use([] { Templates::Instantiate("Test/Later"); })}) {
        // Removes what the previous round registered, so that finding Test/Later again at the end
        // of the round proves a fresh run.
        Templates::Unregister("Test/Later");
        Templates::RegisterLater(registration);
        const int before = runs;
        use();
        // The count has to be checked before the Has below, since Has is itself an entry point and
        // would run a registration that use() had left pending.
        EXPECT_EQ(runs, before + 1);
        EXPECT_TRUE(Templates::Has("Test/Later"));
    }
    // Clear drops it unrun.
    Templates::Clear();
    Templates::RegisterLater(registration);
    Templates::Clear();
    const int before = runs;
    EXPECT_FALSE(Templates::Has("Test/Later"));
    EXPECT_EQ(runs, before);
}

TEST_F(SceneTest, CopyOfAnObjectClonesCloneableComponentsAndChildren) {
    struct Value : Cloneable<Value> {
        int v = 0;
    };
    GameObject* src = GameObject::Create("src");
    src->SetTag("Enemy");
    src->AddComponent<Value>()->v = 7;
    // The offset is local and set while the parent is still at the origin. With the parent then
    // moved to (5, 0, 0), the copied child has to end up at (5 + 1, 0 + 2, 0) = (6, 2, 0).
    GameObject::Create("kid", &src->transform())->transform().SetLocalPosition({1, 2, 0});
    src->transform().SetPosition({5, 0, 0});
    GameObject* copy = Instantiate(*src);
    ASSERT_NE(copy, src);
    EXPECT_EQ(copy->tag(), "Enemy");
    ASSERT_NE(copy->GetComponent<Value>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Value>()->v, 7);
    ASSERT_NE(copy->transform().Find("kid"), nullptr);
    EXPECT_EQ(copy->transform().Find("kid")->position(), (Vector3{6, 2, 0}));
}

TEST_F(SceneTest, FindByNameAndPathSkipsInactive) {
    GameObject* a = GameObject::Create("Canvas");
    GameObject* b = GameObject::Create("Panel", &a->transform());
    GameObject::Create("Button", &b->transform());
    EXPECT_NE(GameObject::Find("Canvas/Panel/Button"), nullptr);
    EXPECT_NE(GameObject::Find("/Canvas/Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // paths start at a root
    b->SetActive(false);
    // Button itself was never switched off; an inactive parent is enough to hide it from the
    // global lookup.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    // Transform's Find starts from its own children and still reaches objects under an inactive
    // one.
    EXPECT_EQ(a->transform().Find("Panel/Button")->gameObject().name(), "Button");
}


// A thread may hear a contact hook once a component that may is attached to
// any object there, and from then on (the component gone or not); the
// thread's other hooks stay unheard. A copy attached without its class
// known may hear every hook.
TEST(GameObjectHooks, AThreadMayHearTheHooksOfEveryComponentEverAttachedThere) {
    struct EnterOnly : Component {
        void OnTriggerEnter2D(Collider2D&) override {}
    };
    struct ExitOnly : Component {
        void OnCollisionExit2D(const Collision2D&) override {}
    };
    // Overrides no contact hook, but its Clone returns a plain Component pointer, which hides that
    // fact from whoever attaches the copy.
    struct Plain : Component {
        std::unique_ptr<Component> Clone() const override { return std::make_unique<Plain>(); }
    };
    using Hook = Component::ContactHook;
    // A mask of two hooks. AnyMayHear answers yes when one of them may be heard: ExitOnly
    // overrides just the collision exit, and that suffices below.
    const uint8_t exits = Component::TriggerExit | Component::CollisionExit;
    std::vector<std::string> seen;
    // What may be heard is remembered per thread and never taken back, so a fresh thread is needed
    // to start with nothing recorded. The join makes it safe to read seen afterwards.
    std::thread([&] {
        Runtime rt;
        const auto note = [&](const char* when) {
            seen.push_back(std::string(when) + ":" + (GameObject::AnyMayHear(Hook::TriggerEnter) ? " enter" : "") +
                           (GameObject::AnyMayHear(exits) ? " exit" : "") +
                           (GameObject::AnyMayHear(Hook::CollisionStay) ? " stay" : ""));
        };
        GameObject* go = GameObject::Create("go");
        go->AddComponent<Plain>();
        note("plain");
        go->AddComponent<EnterOnly>();
        note("enter");
        GameObject* other = GameObject::Create("other");
        DestroyImmediate(other->AddComponent<ExitOnly>());
        note("exit gone");
        // Only the base type is known here, so every hook counts as heard from now on. That is why
        // stay appears although no class in this test overrides it.
        go->AttachComponent(go->GetComponent<Plain>()->Clone());
        note("unknown copy");
    }).join();
    EXPECT_EQ(seen, (std::vector<std::string>{"plain:", "enter: enter", "exit gone: enter exit",
                                              "unknown copy: enter exit stay"}));
}

namespace {
// Unlike Marker, this pushes without a null check, so log must point to a live vector for as long
// as a Logged can still be disabled or destroyed.
struct Logged : Component {
    static inline std::vector<std::string>* log = nullptr;
    std::string id;
    GameObject* destroysToo = nullptr;  // destroyed from this one's OnDestroy
    explicit Logged(std::string i) : id(std::move(i)) {}
    void OnDisable() override { log->push_back(id + ".OnDisable"); }
    void OnDestroy() override {
        log->push_back(id + ".OnDestroy");
        if (destroysToo) Destroy(destroysToo);
    }
};
}  // namespace

TEST(RuntimeTeardown, LeavingTheMemoryRunsTheSameCallbacksInTheSameOrderAndClearsWeakSlots) {
    const auto teardown = [](bool leaveMemory, bool& weakCleared) {
        std::vector<std::string> log;
        Logged::log = &log;
        // Declared outside the runtime's block so that it outlives the teardown and can show
        // whether its target was cleared.
        Weak<Logged> slot;
        {
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler leftOnPurpose;  // what the teardown leaves is not a leak
#endif
            Runtime rt;
            if (leaveMemory) rt.LeaveMemoryAtTeardown();
            GameObject* root = GameObject::Create("root");
            root->AddComponent<Logged>("root");
            GameObject* child = GameObject::Create("child", &root->transform());
            child->AddComponent<Logged>("child.a");
            child->AddComponent<Logged>("child.b");
            GameObject* kept = GameObject::Create("kept");
            DontDestroyOnLoad(kept);
            slot = kept->AddComponent<Logged>("kept");
            GameObject* other = GameObject::Create("other");
            other->AddComponent<Logged>("other");
            // Asks for a further destruction in the middle of the teardown. It doesn't nest: the
            // children's OnDestroy calls come first, then other is disabled and destroyed, once.
            root->GetComponent<Logged>()->destroysToo = other;
            rt.Step();
        }
        weakCleared = slot.Get() == nullptr;
        Logged::log = nullptr;
        return log;
    };
    bool freedCleared = false, leftCleared = false;
    const auto freed = teardown(false, freedCleared);
    const auto left = teardown(true, leftCleared);
    // A tree is disabled as a whole, parent first, before its first OnDestroy. The persistent
    // object comes last, although it was created before other.
    EXPECT_EQ(freed, (std::vector<std::string>{"root.OnDisable", "child.a.OnDisable", "child.b.OnDisable",
                                               "root.OnDestroy", "child.a.OnDestroy", "child.b.OnDestroy",
                                               "other.OnDisable", "other.OnDestroy", "kept.OnDisable",
                                               "kept.OnDestroy"}));
    EXPECT_EQ(left, freed);
    EXPECT_TRUE(freedCleared);
    EXPECT_TRUE(leftCleared);
}
