#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// A system that remembers the runtime it was made for and which one it was.
struct Tally : System {
    static inline int made = 0;
    Runtime* owner;
    int id;
    explicit Tally(Runtime& rt) : owner(&rt), id(++made) {}
};

// Asks CurrentGet from inside the frame and the teardown.
struct Asker : Component {
    const Tally** seen = nullptr;
    void Update() override { *seen = &Runtime::CurrentGet<Tally>(); }
    void OnDestroy() override { *seen = &Runtime::CurrentGet<Tally>(); }
};

TEST(SystemLookupTest, CurrentGetFollowsTheCurrentRuntimeAsRuntimesComeAndGo) {
    std::optional<Runtime> first;
    first.emplace();
    Runtime* firstAt = &*first;
    Tally& a = Runtime::CurrentGet<Tally>();
    EXPECT_EQ(a.owner, firstAt);
    EXPECT_EQ(&Runtime::CurrentGet<Tally>(), &first->Get<Tally>());
    const int afterFirst = Tally::made;
    EXPECT_EQ(&Runtime::CurrentGet<Tally>(), &a);
    EXPECT_EQ(Tally::made, afterFirst) << "asked again, the same system, not another";

    // Torn down and made again in the same place: the new runtime's system.
    first.reset();
    first.emplace();
    ASSERT_EQ(&*first, firstAt);
    Tally& b = Runtime::CurrentGet<Tally>();
    EXPECT_EQ(b.id, afterFirst + 1);
    EXPECT_EQ(b.id, first->Get<Tally>().id);

    // A runtime made while another lives is current until it goes; the
    // other's Step makes that one current for the frame only.
    {
        Runtime inner;
        EXPECT_EQ(Runtime::CurrentGet<Tally>().owner, &inner);
        const Tally* inFrame = nullptr;
        Runtime* const outer = &*first;
        const Runtime::HookId hook =
            outer->AddHook(Phase::Input, [&inFrame] { inFrame = &Runtime::CurrentGet<Tally>(); });
        outer->Step();
        outer->RemoveHook(hook);
        ASSERT_NE(inFrame, nullptr);
        EXPECT_EQ(inFrame->owner, outer);
        EXPECT_EQ(Runtime::CurrentGet<Tally>().owner, &inner) << "the one current before the step, again after it";
    }
    EXPECT_EQ(&Runtime::CurrentGet<Tally>(), &first->Get<Tally>()) << "the inner one gone, the outer one again";
}

TEST(SystemLookupTest, ComponentsAskingInTheFrameAndInTeardownReachTheirOwnRuntimesSystem) {
    const Tally* seen = nullptr;
    const Tally* mine = nullptr;
    {
        Runtime rt;
        mine = &rt.Get<Tally>();
        GameObject::Create("asker")->AddComponent<Asker>()->seen = &seen;
        rt.Step();
        EXPECT_EQ(seen, mine);
        seen = nullptr;
    }
    EXPECT_EQ(seen, mine) << "objects go before systems in a teardown";
    Runtime next;
    EXPECT_EQ(Runtime::CurrentGet<Tally>().owner, &next);
}

// Bodies and colliders switched on register in the world of the runtime
// current then, also in a runtime made where a torn-down one was.
TEST(SystemLookupTest, SwitchedOnBodiesJoinTheCurrentRuntimesWorld) {
    std::optional<Runtime> rt;
    Runtime* at = nullptr;
    for (int round = 0; round < 2; ++round) {
        rt.emplace();
        if (at) {
            ASSERT_EQ(&*rt, at);
        }
        at = &*rt;
        GameObject* go = GameObject::Create("box");
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        go->SetActive(false);
        go->SetActive(true);
        rt->Step();
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), box) << "round " << round;
        EXPECT_EQ(box->attachedRigidbody(), go->GetComponent<Rigidbody2D>()) << "round " << round;
        EXPECT_EQ(&Physics2D::world(), &rt->Get<PhysicsWorld>());
        rt.reset();
    }
}

}  // namespace
