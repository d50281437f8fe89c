/*
 * Checks how a named animation event reaches component methods: which handlers run, in what order,
 * with what arguments, and which classes count as having a method. Handlers append a tagged string
 * to one shared list, and the dispatch tests compare it with the exact calls expected, order
 * included. Handlers are registered by class and name once for the suite, while the list is
 * emptied before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct FighterBase : Component {
    // Registered for this class only, so an override is reached through the virtual call made by
    // the member pointer.
    virtual void Skill1() { g_calls.push_back("base.Skill1"); }
    void FreezeeControll() { g_calls.push_back("base.FreezeeControll"); }
    // Not virtual: calling this pointer on a derived object would still log "base.Shout", so the
    // log shows which registration was picked.
    void Shout() { g_calls.push_back("base.Shout"); }
};
struct Goki : FighterBase {
    void Skill1() override { g_calls.push_back("goki.Skill1"); }
    void Shout() { g_calls.push_back("goki.Shout"); }
    void Combo(int i) { g_calls.push_back("goki.Combo:" + std::to_string(i)); }
    void Say(const std::string& s) { g_calls.push_back("goki.Say:" + s); }
    // Takes the event itself rather than one of its parameters, so the handler can read the name
    // it was fired under.
    void Whole(const AnimationEvent& e) { g_calls.push_back("goki.Whole:" + e.functionName); }
};
struct Bystander : Component {
    void Shout() { g_calls.push_back("bystander.Shout"); }
};
// Has no registered handler, so it must add nothing to a dispatch count.
struct Unrelated : Component {};

AnimationEvent Event(std::string name) {
    AnimationEvent e;
    e.functionName = std::move(name);
    return e;
}

class AnimationEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Derived registrations first: the most derived one must win whatever the order.
        AnimationEvents::Register<Goki>("Shout", &Goki::Shout);
        AnimationEvents::Register<FighterBase>("Shout", &FighterBase::Shout);
        AnimationEvents::Register<Bystander>("Shout", &Bystander::Shout);
        AnimationEvents::Register<FighterBase>("Skill1", &FighterBase::Skill1);
        AnimationEvents::Register<FighterBase>("FreezeeControll", &FighterBase::FreezeeControll);
        AnimationEvents::Register<Goki>("Combo", &Goki::Combo);
        AnimationEvents::Register<Goki>("Say", &Goki::Say);
        AnimationEvents::Register<Goki>("Whole", &Goki::Whole);
    }
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};
}  // namespace

TEST_F(AnimationEventsTest, DerivedObjectsReceiveBaseEventsAndOverridesWin) {
    GameObject* go = GameObject::Create("fighter");
    go->AddComponent<Goki>();
    go->AddComponent<Unrelated>();
    go->AddComponent<Bystander>();

    EXPECT_EQ(AnimationEvents::Dispatch(*go, Event("Skill1")), 1);          // virtual override
    EXPECT_EQ(AnimationEvents::Dispatch(*go, Event("FreezeeControll")), 1); // inherited
    EXPECT_EQ(AnimationEvents::Dispatch(*go, Event("Shout")), 2);           // most derived + other component
    // For "Shout" the order follows that in which the components were added: Goki, then Bystander.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"goki.Skill1", "base.FreezeeControll", "goki.Shout", "bystander.Shout"}));

    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<FighterBase>();
    g_calls.clear();
    AnimationEvents::Dispatch(*plain, Event("Shout"));
    AnimationEvents::Dispatch(*plain, Event("Combo"));  // a base object lacks the derived method
    // "Combo" left no entry, though it is registered for the derived class.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"base.Shout"}));
}

TEST_F(AnimationEventsTest, ArgumentsComeFromTheEventAndUnknownNamesAreIgnored) {
    GameObject* go = GameObject::Create("fighter");
    go->AddComponent<Goki>();
    AnimationEvent combo = Event("Combo");
    combo.intParameter = 3;
    AnimationEvent say = Event("Say");
    say.stringParameter = "hi";
    AnimationEvents::Dispatch(*go, combo);
    AnimationEvents::Dispatch(*go, say);
    AnimationEvents::Dispatch(*go, Event("Whole"));
    EXPECT_EQ(AnimationEvents::Dispatch(*go, Event("NoSuchMethod")), 0);
    // Three entries for four dispatches: the unknown name returned 0 and logged nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"goki.Combo:3", "goki.Say:hi", "goki.Whole:Whole"}));
}

TEST_F(AnimationEventsTest, ClassQueriesFollowInheritance) {
    EXPECT_TRUE(AnimationEvents::ClassHas<Goki>("FreezeeControll"));
    EXPECT_TRUE(AnimationEvents::ClassHas<Goki>("Combo"));
    // The lookup goes from derived to base, never down to a subclass.
    EXPECT_FALSE(AnimationEvents::ClassHas<FighterBase>("Combo"));
    EXPECT_FALSE(AnimationEvents::ClassHas<Unrelated>("Skill1"));
    // Asks about the name alone, whichever class registered it.
    EXPECT_TRUE(AnimationEvents::IsRegistered("Combo"));
    EXPECT_FALSE(AnimationEvents::IsRegistered("NoSuchMethod"));

    GameObject* go = GameObject::Create("fighter");
    auto* g = go->AddComponent<Goki>();
    auto* u = go->AddComponent<Unrelated>();
    // Same question as ClassHas, but put to an instance: "Skill1" is registered only for Goki's
    // base.
    EXPECT_TRUE(AnimationEvents::Receives(*g, "Skill1"));
    EXPECT_FALSE(AnimationEvents::Receives(*u, "Skill1"));
}
