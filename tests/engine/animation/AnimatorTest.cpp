#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

// Logs its callbacks as "enter:State", "update:State", "exit:State".
struct LogBehaviour : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { g_log.push_back("enter:" + std::string(s.name)); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { g_log.push_back("update:" + std::string(s.name)); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { g_log.push_back("exit:" + std::string(s.name)); }
};

// Logs what each per-frame callback is told of its state.
struct InfoLogBehaviour : StateMachineBehaviour {
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        char line[96];
        std::snprintf(line, sizeof line, "%s/%s/%d/%.2f/%.1f/%s/%.2f", std::string(s.name).c_str(),
                      std::string(s.clipName).c_str(), s.stateIndex, s.length, s.speed, s.loop ? "loop" : "once",
                      s.normalizedTime);
        g_log.push_back(line);
    }
};

// Sets an int parameter on entry, the way a hit state marks itself.
struct SetOnEnter : StateMachineBehaviour {
    std::string param;
    int value;
    explicit SetOnEnter(const BehaviourFields& f) : param(f.GetString("param")), value(f.GetInt("value")) {}
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override { a.SetInteger(param, value); }
};

// Keeps the fields it was created with.
struct FieldsBehaviour : StateMachineBehaviour {
    int indexCombo;
    bool isPushTarget;
    std::string animationClip;
    explicit FieldsBehaviour(const BehaviourFields& f)
        : indexCombo(f.GetInt("indexCombo", -1)),
          isPushTarget(f.GetBool("isPushTarget")),
          animationClip(f.GetString("animationClip")) {}
};

struct EventSink : Component {
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Step() { calls.push_back("Step"); }
    void EnterSkill2(float t) { calls.push_back("EnterSkill2:" + std::to_string(static_cast<int>(t * 100))); }
};

// Sleeps in LateUpdate until the animator wakes it, noting the state it saw.
struct StateFollower : Component {
    Animator* animator = nullptr;
    std::vector<std::string> seen;
    bool accepted = false;
    void LateUpdate() override {
        seen.emplace_back(animator->currentStateName());
        accepted = animator->WakeOnStateChange(this);
        if (accepted) SleepLateUpdate();
    }
};

std::shared_ptr<const AnimatorController> Load(const std::string& json) {
    auto r = AnimatorController::FromJsonText(json);
    EXPECT_TRUE(r.Ok()) << r.Error();
    return r.Ok() ? r.Value() : nullptr;
}

class AnimatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StateBehaviourRegistry::Register<LogBehaviour>("Log");
        StateBehaviourRegistry::Register<SetOnEnter>("SetOnEnter");
        StateBehaviourRegistry::Register<FieldsBehaviour>("Fields");
        StateBehaviourRegistry::Register<InfoLogBehaviour>("InfoLog");
        AnimationEvents::Register<EventSink>("Hit", &EventSink::Hit);
        AnimationEvents::Register<EventSink>("Step", &EventSink::Step);
        AnimationEvents::Register<EventSink>("EnterSkill2", &EventSink::EnterSkill2);
    }
    void SetUp() override { g_log.clear(); }

    Animator* Make(const std::string& json, std::shared_ptr<const ClipSet> clips = nullptr) {
        go = GameObject::Create("fighter");
        sink = go->AddComponent<EventSink>();
        Animator* a = go->AddComponent<Animator>();
        a->SetController(Load(json), std::move(clips));
        return a;
    }

    Runtime rt;
    GameObject* go = nullptr;
    EventSink* sink = nullptr;
};

// A -> B -> C in one update when "Go" is set: B and C have instant transitions.
const char* kChain = R"({
  "name": "chain",
  "parameters": [{"name": "Go", "type": "bool"}, {"name": "Back", "type": "trigger"}],
  "states": [
    {"name": "A", "behaviours": ["Log"], "transitions": [{"to": "B", "conditions": [{"param": "Go", "op": "True"}]}]},
    {"name": "B", "behaviours": ["Log"], "transitions": [{"to": "C", "conditions": [{"param": "Go", "op": "True"}]}]},
    {"name": "C", "behaviours": ["Log"], "transitions": [{"to": "A", "conditions": [{"param": "Back", "op": "True"}]}]}
  ]
})";
}  // namespace

TEST_F(AnimatorTest, ChainOfInstantTransitionsRunsEachExitBeforeTheNextEnter) {
    Animator* a = Make(kChain);
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:A", "update:A"}));
    g_log.clear();

    a->SetBool("Go", true);
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:A", "enter:B", "exit:B", "enter:C", "update:C"}));
    EXPECT_EQ(a->currentStateName(), "C");

    // C -> A -> B -> C: C was entered last update, so it may be entered again; the trigger is consumed.
    g_log.clear();
    a->SetTrigger("Back");
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:C", "enter:A", "exit:A", "enter:B", "exit:B", "enter:C", "update:C"}));
    EXPECT_FALSE(a->GetBool("Back"));
}

TEST_F(AnimatorTest, StateIsNotEnteredTwiceInOneUpdate) {
    Animator* a = Make(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "states": [
        {"name": "A", "behaviours": ["Log"], "transitions": [{"to": "B", "conditions": [{"param": "Go", "op": "True"}]}]},
        {"name": "B", "behaviours": ["Log"], "transitions": [{"to": "A", "conditions": [{"param": "Go", "op": "True"}]}]}
      ]})");
    rt.Step();
    a->SetBool("Go", true);
    g_log.clear();
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:A", "enter:B", "exit:B", "enter:A", "update:A"}));
}

TEST_F(AnimatorTest, TriggersReadAsBoolsPersistUntilConsumedAndReset) {
    Animator* a = Make(R"({
      "parameters": [{"name": "Shoot", "type": "trigger"}, {"name": "Ready", "type": "bool"}],
      "states": [
        {"name": "Idle", "transitions": [{"to": "Shoot", "conditions": [
            {"param": "Shoot", "op": "True"}, {"param": "Ready", "op": "True"}]}]},
        {"name": "Shoot", "transitions": [{"to": "Idle", "exitTime": 1}]}
      ]})");
    rt.Step();
    a->SetTrigger("Shoot");
    EXPECT_TRUE(a->GetBool("Shoot"));
    rt.Step();  // the other condition fails: the trigger stays set
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_TRUE(a->GetBool("Shoot"));

    a->SetBool("Shoot", false);  // reset as a bool
    EXPECT_FALSE(a->GetBool("Shoot"));
    a->SetTrigger("Shoot");
    a->ResetTrigger("Shoot");
    a->SetBool("Ready", true);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->SetBool("Shoot", true);  // set as a bool, consumed like a trigger
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Shoot");
    EXPECT_FALSE(a->GetBool("Shoot"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstInPriorityOrder) {
    // Dead beats Hit; Hit may re-enter itself, Dead may not.
    Animator* a = Make(R"({
      "parameters": [{"name": "Hit", "type": "int"}, {"name": "Dead", "type": "int"},
                     {"name": "Att", "type": "bool"}],
      "anyState": [
        {"to": "Fall", "conditions": [{"param": "Dead", "op": "Equals", "value": 1}]},
        {"to": "Hit1", "canTransitionToSelf": true, "conditions": [
            {"param": "Hit", "op": "Equals", "value": 1}, {"param": "Dead", "op": "Equals", "value": 0}]}
      ],
      "states": [
        {"name": "Idle", "behaviours": ["Log"], "transitions": [{"to": "Attack", "conditions": [{"param": "Att", "op": "True"}]}]},
        {"name": "Attack", "behaviours": ["Log"], "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Hit1", "behaviours": ["Log", {"type": "SetOnEnter", "fields": {"param": "Hit", "value": 5}}],
         "transitions": [{"to": "Idle", "conditions": [{"param": "Hit", "op": "Equals", "value": 0}]}]},
        {"name": "Fall", "behaviours": ["Log"], "terminal": true}
      ]})");
    rt.Step();
    a->SetBool("Att", true);
    a->SetInteger("Hit", 1);  // a state's own transition loses to any state
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Hit1");
    EXPECT_EQ(a->GetInteger("Hit"), 5);

    g_log.clear();
    a->SetInteger("Hit", 1);  // hit again while in the hit state: leave and enter again
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Hit1", "enter:Hit1", "update:Hit1"}));

    a->SetInteger("Hit", 1);
    a->SetInteger("Dead", 1);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Fall");
    g_log.clear();
    rt.Step();  // "Dead" still 1: no self re-entry
    EXPECT_EQ(g_log, (std::vector<std::string>{"update:Fall"}));
}

TEST_F(AnimatorTest, AnyStateTransitionsFireAfterAStateChangeAParameterChangeOrAtTheirExitTime) {
    // "Hit" may not re-enter itself; "Calm" (read by no any-state transition)
    // sends it back to Idle, where the unchanged "Hit" == 1 fires again.
    // "Rest" waits for half of Idle's clip and reads no parameter.
    Animator* a = Make(R"({
      "parameters": [{"name": "Hit", "type": "int"}, {"name": "Guard", "type": "bool"},
                     {"name": "Calm", "type": "trigger"}],
      "clips": {"one": {"length": 1.0}},
      "anyState": [
        {"to": "Hit", "conditions": [{"param": "Hit", "op": "Equals", "value": 1}, {"param": "Guard", "op": "False"}]},
        {"to": "Rest", "exitTime": 0.5}
      ],
      "states": [
        {"name": "Idle", "clip": "one", "behaviours": ["Log"]},
        {"name": "Hit", "clip": "one", "behaviours": ["Log"],
         "transitions": [{"to": "Idle", "conditions": [{"param": "Calm", "op": "True"}]}]},
        {"name": "Rest", "clip": "one", "behaviours": ["Log"], "terminal": true}
      ]})");
    rt.Step(0.1f);
    a->SetBool("Guard", true);
    a->SetInteger("Hit", 1);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetBool("Guard", true);  // the same value again
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetBool("Guard", false);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Hit");
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Hit");

    g_log.clear();
    a->SetTrigger("Calm");
    rt.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Hit", "enter:Idle", "exit:Idle", "enter:Hit", "update:Hit"}));

    // Half-way through Hit's clip "Rest" fires with no parameter changed for frames.
    a->SetBool("Guard", true);
    for (int i = 0; i < 4; ++i) rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Hit");
    g_log.clear();
    rt.Step(0.1f);  // 0.5 of the clip
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Hit", "enter:Rest", "update:Rest"}));
}

// Entering a state changes what the any-state transitions see only through
// the no-self rule and the resets on entry: each is tested again in the same
// update, the others need no test.
TEST_F(AnimatorTest, AnyStateTransitionsAreTestedAgainAfterLeavingTheirTargetOrAResetOnEntry) {
    // "Down" fires while "Guard" is 0 (its default); "Block" resets it on entry.
    // "Hit" may not re-enter itself: leaving it makes it usable again.
    Animator* a = Make(R"({
      "parameters": [{"name": "Guard", "type": "int"}, {"name": "Hurt", "type": "bool"},
                     {"name": "Go", "type": "bool"}, {"name": "Calm", "type": "trigger"}],
      "anyState": [
        {"to": "Down", "conditions": [{"param": "Guard", "op": "Equals", "value": 0}]},
        {"to": "Hit", "conditions": [{"param": "Hurt", "op": "True"}]}
      ],
      "states": [
        {"name": "Idle", "behaviours": ["Log"], "transitions": [
          {"to": "Block", "conditions": [{"param": "Go", "op": "True"}]},
          {"to": "Walk", "conditions": [{"param": "Calm", "op": "True"}]}]},
        {"name": "Walk", "behaviours": ["Log"], "transitions": [{"to": "Idle", "conditions": [{"param": "Calm", "op": "True"}]}]},
        {"name": "Block", "behaviours": ["Log"], "resetOnEntry": ["Guard"]},
        {"name": "Hit", "behaviours": ["Log"], "transitions": [{"to": "Idle", "conditions": [{"param": "Calm", "op": "True"}]}]},
        {"name": "Down", "behaviours": ["Log"], "terminal": true}
      ]})");
    a->SetInteger("Guard", 1);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Idle");
    // Idle -> Walk -> Idle: no any-state transition wakes (none targets them).
    g_log.clear();
    a->SetTrigger("Calm");
    rt.Step();
    a->SetTrigger("Calm");
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Idle", "enter:Walk", "update:Walk", "exit:Walk", "enter:Idle",
                                               "update:Idle"}));
    // Hurt set while in Hit: blocked there, taken again right after leaving it.
    a->SetBool("Hurt", true);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Hit");
    g_log.clear();
    a->SetTrigger("Calm");
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Hit", "enter:Idle", "exit:Idle", "enter:Hit", "update:Hit"}));
    a->SetBool("Hurt", false);
    a->SetTrigger("Calm");
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Idle");
    // Block's reset makes "Guard" 0: "Down" fires in the same update.
    g_log.clear();
    a->SetBool("Go", true);
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Idle", "enter:Block", "exit:Block", "enter:Down", "update:Down"}));
}

TEST_F(AnimatorTest, StateTransitionsFireAfterAParameterTheyReadChangesOrAtTheirExitTime) {
    // Idle's transitions are tested again after a change to "Speed" or "Tired"
    // (by name or by id); "Rest" also waits for half of Idle's clip.
    Animator* a = Make(R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Tired", "type": "int"},
                     {"name": "Stop", "type": "trigger"}],
      "clips": {"one": {"length": 1.0}},
      "states": [
        {"name": "Idle", "clip": "one", "transitions": [
          {"to": "Run", "conditions": [{"param": "Speed", "op": "Greater", "value": 0.5}]},
          {"to": "Rest", "exitTime": 0.5, "conditions": [{"param": "Tired", "op": "Equals", "value": 1}]}]},
        {"name": "Run", "clip": "one", "transitions": [{"to": "Idle", "conditions": [{"param": "Stop", "op": "True"}]}]},
        {"name": "Rest", "clip": "one", "terminal": true}
      ]})");
    const AnimatorParameterId speed = a->ParameterId("Speed");
    rt.Step(0.1f);
    a->SetFloat(speed, 0.4f);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetFloat(speed, 0.6f);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Run");
    a->SetFloat("Speed", 0);
    a->SetTrigger("Stop");
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetFloat("Speed", 0.7f);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Run");

    // Past the exit time with the condition false for frames, then true.
    a->SetFloat(speed, 0);
    a->SetTrigger("Stop");
    for (int i = 0; i < 8; ++i) rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetInteger("Tired", 1);
    rt.Step(0.1f);
    EXPECT_EQ(a->currentStateName(), "Rest");
}

// A change is tested against every transition that reads it, whichever of
// its conditions it is and however many frames passed since the others were
// set, in priority order among the transitions it wakes; transitions that
// read nothing changed since the last test stay as they were.
TEST_F(AnimatorTest, TransitionsAreTestedAgainByEachParameterTheyRead) {
    const auto make = [this](bool anyState) {
        // "Both" needs A and B; "Either" needs C; "Never" reads D and fails.
        const std::string list = R"([
          {"to": "Never", "conditions": [{"param": "D", "op": "Equals", "value": 5}]},
          {"to": "Both", "conditions": [{"param": "A", "op": "True"}, {"param": "B", "op": "Equals", "value": 2}]},
          {"to": "Either", "conditions": [{"param": "C", "op": "Greater", "value": 0.5}]}])";
        return Make(R"({
          "parameters": [{"name": "A", "type": "bool"}, {"name": "B", "type": "int"},
                         {"name": "C", "type": "float"}, {"name": "D", "type": "int"}],
          "anyState": )" + (anyState ? list : "[]") + R"(,
          "states": [
            {"name": "Idle", "transitions": )" + (anyState ? "[]" : list) + R"(},
            {"name": "Both", "terminal": true}, {"name": "Either", "terminal": true},
            {"name": "Never", "terminal": true}
          ]})");
    };
    struct Case {
        const char* what;
        std::function<void(Animator&)> frames[3];  // one per frame
        const char* states[3];                    // after each frame
        const char* lastFromAnyState;             // from any state a chain may go on
    };
    const Case cases[] = {
        {"the last condition's parameter set frames after the first",
         {[](Animator& a) { a.SetBool("A", true); }, [](Animator& a) { a.SetInteger("D", 1); },
          [](Animator& a) { a.SetInteger("B", 2); }},
         {"Idle", "Idle", "Both"},
         "Both"},
        {"the first condition's parameter set last",
         {[](Animator& a) { a.SetInteger("B", 2); }, [](Animator&) {},
          [](Animator& a) { a.SetBool("A", true); }},
         {"Idle", "Idle", "Both"},
         "Both"},
        {"two woken in one frame: the first in priority order wins",
         {[](Animator& a) { a.SetBool("A", true); }, [](Animator&) {},
          [](Animator& a) {
              a.SetFloat("C", 1);
              a.SetInteger("B", 2);
          }},
         {"Idle", "Idle", "Both"},
         "Either"},  // Both, then Either; Both again waits (entered in this update)
        {"a change that wakes a later one only",
         {[](Animator& a) { a.SetInteger("B", 2); }, [](Animator& a) { a.SetFloat("C", 1); },
          [](Animator&) {}},
         {"Idle", "Either", "Either"},
         "Either"},
    };
    for (const bool anyState : {true, false})
        for (const Case& c : cases) {
            Animator* a = make(anyState);
            rt.Step(0.1f);  // enters Idle
            for (int f = 0; f < 3; ++f) {
                c.frames[f](*a);
                rt.Step(0.1f);
                EXPECT_EQ(a->currentStateName(), anyState && f == 2 ? c.lastFromAnyState : c.states[f])
                    << c.what << ", frame " << f << (anyState ? ", any state" : ", the state's own");
            }
            DestroyImmediate(go);
        }
}

TEST_F(AnimatorTest, EachExitTimeOfAStateOrOfAnyStateIsMetOnEveryVisit) {
    // Two transitions wait for an exit time: the earlier one's condition stays
    // false, so the later one fires when its own time comes, on each visit.
    for (const bool fromAnyState : {false, true}) {
        SCOPED_TRACE(fromAnyState ? "any state" : "state");
        const std::string waits = R"([
            {"to": "Early", "exitTime": 0.25, "conditions": [{"param": "Flag", "op": "True"}]},
            {"to": "Late", "exitTime": 0.65}])";
        const std::string idle = fromAnyState ? R"({"name": "Idle", "clip": "one"})"
                                              : R"({"name": "Idle", "clip": "one", "transitions": )" + waits + "}";
        Animator* a = Make(R"({
          "parameters": [{"name": "Flag", "type": "bool"}, {"name": "Back", "type": "trigger"}],
          "clips": {"one": {"length": 1.0}},
          "anyState": )" + (fromAnyState ? waits : std::string("[]")) + R"(,
          "states": [)" + idle + R"(,
            {"name": "Early", "clip": "one", "terminal": true},
            {"name": "Late", "clip": "one", "transitions": [{"to": "Idle", "conditions": [{"param": "Back", "op": "True"}]}]}
          ]})");
        rt.Step(0.1f);  // enters Idle
        for (int visit = 0; visit < 2; ++visit) {
            // An update tests the time the one before reached: 0.1 .. 0.6, then 0.7.
            for (int i = 0; i < 6; ++i) rt.Step(0.1f);
            EXPECT_EQ(a->currentStateName(), "Idle") << visit;
            rt.Step(0.1f);
            EXPECT_EQ(a->currentStateName(), "Late") << visit;
            a->SetTrigger("Back");
            rt.Step(0.1f);  // back in Idle, its time from 0 again
            ASSERT_EQ(a->currentStateName(), "Idle");
        }
        go->SetActive(false);
    }
}

TEST_F(AnimatorTest, ParameterIdsReadAndWriteLikeNamesAndIgnoreUnknownOrForeignOnes) {
    const char* json = R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Hit", "type": "int"},
                     {"name": "Ground", "type": "bool"}, {"name": "Shoot", "type": "trigger"}],
      "anyState": [{"to": "Hit", "conditions": [{"param": "Hit", "op": "Equals", "value": 2}]}],
      "states": [{"name": "Idle"}, {"name": "Hit", "terminal": true}]})";
    Animator* a = Make(json);
    const AnimatorParameterId speed = a->ParameterId("Speed"), hit = a->ParameterId("Hit"),
                              ground = a->ParameterId("Ground"), shoot = a->ParameterId("Shoot");
    ASSERT_TRUE(speed && hit && ground && shoot);
    rt.Step();
    a->SetFloat(speed, 2.5f);
    a->SetBool(ground, true);
    a->SetBool(shoot, true);  // a trigger set as a bool
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(a->GetBool("Ground"));
    EXPECT_TRUE(a->GetBool(shoot));
    a->SetInteger(hit, 2);  // an id write reaches the any-state transitions too
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Hit");

    // Wrong types, unknown names and ids of another controller change nothing and read 0.
    const AnimatorParameterId unknown = a->ParameterId("Nope");
    EXPECT_FALSE(unknown);
    a->SetInteger(speed, 7);
    a->SetFloat(unknown, 1);
    EXPECT_FLOAT_EQ(a->GetFloat(speed), 2.5f);
    EXPECT_EQ(a->GetInteger(speed), 0);
    EXPECT_EQ(a->GetInteger(unknown), 0);
    a->SetController(Load(json));
    a->SetFloat(speed, 9);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(a->GetFloat(speed), 0.0f);
    EXPECT_FLOAT_EQ(a->GetFloat(a->ParameterId("Speed")), 0.0f);
}

TEST_F(AnimatorTest, TheValuesVersionMovesOnEachChangeOfAValueAndOnNoEqualWrite) {
    const char* json = R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Hit", "type": "int"},
                     {"name": "Ground", "type": "bool"}, {"name": "Shoot", "type": "trigger"}],
      "states": [{"name": "Idle", "transitions": [{"to": "Land", "conditions": [{"param": "Shoot", "op": "True"}]}]},
                 {"name": "Land", "resetOnEntry": ["Hit"], "terminal": true}]})";
    Animator* a = Make(json);
    Animator* other = GameObject::Create("other")->AddComponent<Animator>();
    other->SetController(Load(json));
    rt.Step();
    const AnimatorParameterId speed = a->ParameterId("Speed"), hit = a->ParameterId("Hit");
    struct Case {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    const Case cases[] = {
        {"a new float", [&] { a->SetFloat(speed, 1.5f); }, true},
        {"the same float again", [&] { a->SetFloat(speed, 1.5f); }, false},
        {"the same float by name", [&] { a->SetFloat("Speed", 1.5f); }, false},
        {"a new int by id", [&] { a->SetInteger(hit, 3); }, true},
        {"a wrong type", [&] { a->SetBool(hit, true); }, false},
        {"an unknown name", [&] { a->SetBool("Nope", true); }, false},
        {"another animator's change", [&] { other->SetInteger("Hit", 9); }, false},
        {"a bool", [&] { a->SetBool("Ground", true); }, true},
        {"a trigger", [&] { a->SetTrigger("Shoot"); }, true},
        {"an update that takes a transition", [&] { rt.Step(); }, true},  // its trigger consumed, Hit reset on entry
        {"an update with no change", [&] { rt.Step(); }, false},
        {"a new controller", [&] { a->SetController(Load(json)); }, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = a->valuesVersion();
        c.act();
        EXPECT_EQ(a->valuesVersion() != before, c.moves) << c.what;
    }
    // Versions are not reused: an animator made later never shows one seen before.
    const uint64_t last = std::max(a->valuesVersion(), other->valuesVersion());
    Animator* fresh = GameObject::Create("fresh")->AddComponent<Animator>();
    fresh->SetController(Load(json));
    EXPECT_GT(fresh->valuesVersion(), last);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassEvenWhenAFrameSkipsThem) {
    Animator* a = Make(R"({
      "parameters": [],
      "clips": {"walk": {"length": 1.0, "loop": true, "events": [
          {"time": 0.0, "function": "Step"}, {"time": 0.25, "function": "Hit"},
          {"time": 0.5, "function": "EnterSkill2", "float": 0.75}, {"time": 0.5, "function": "Unknown"}]}},
      "states": [{"name": "Walk", "clip": "walk", "terminal": true}]
    })");
    (void)a;
    rt.Step(0.1f);  // 0 -> 0.1: the event at 0 fires on entry
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step"}));
    rt.Step(0.3f);  // 0.1 -> 0.4: passes 0.25
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step", "Hit"}));
    sink->calls.clear();
    rt.Step(0.3f);  // 0.7: the 0.5 events (the unknown one is ignored)
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"EnterSkill2:75"}));
    sink->calls.clear();
    rt.Step(0.3f);  // 1.0: wraps, the event at 0 of the second pass fires
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step"}));
    sink->calls.clear();
    rt.Step(0.01f);
    EXPECT_TRUE(sink->calls.empty());

    // One real-time frame of 2.3 s at time scale 0 passes every event twice more.
    a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    rt.Step(2.3f);  // 1.01 -> 3.31
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Hit", "EnterSkill2:75", "Step", "Hit", "EnterSkill2:75", "Step", "Hit"}));
}

TEST_F(AnimatorTest, NonLoopingClipFiresItsEndEventOnceAndExitTimeFollowsTheNormalisedTime) {
    Animator* a = Make(R"({
      "parameters": [],
      "clips": {"atk": {"length": 0.5, "events": [{"time": 0.5, "function": "Hit"}]}},
      "states": [
        {"name": "Attack", "clip": "atk", "behaviours": ["Log"], "transitions": [{"to": "Idle", "exitTime": 1.2}]},
        {"name": "Idle", "behaviours": ["Log"], "terminal": true}
      ]})");
    rt.Step(0.25f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    rt.Step(0.25f);  // reaches the end: the event fires once
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Hit"}));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
    rt.Step(0.25f);  // 1.5 after the advance, but the exit time is checked before it
    EXPECT_EQ(a->currentStateName(), "Attack");
    EXPECT_EQ(sink->calls.size(), 1u);
    rt.Step(0.25f);
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, PerFrameCallbacksAreToldTheirStateAndItsTimeBeforeTheAdvance) {
    Animator* a = Make(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "clips": {"c": {"length": 0.5, "loop": true}},
      "states": [
        {"name": "Charge", "clip": "c", "speed": 2, "behaviours": ["InfoLog"],
         "transitions": [{"to": "Rest", "conditions": [{"param": "Go", "op": "True"}]}]},
        {"name": "Rest", "behaviours": ["InfoLog"], "terminal": true}
      ]})");
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);  // 0.2 s of the clip a frame
    a->SetBool("Go", true);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Charge/c/0/0.50/2.0/loop/0.00", "Charge/c/0/0.50/2.0/loop/0.40",
                                               "Charge/c/0/0.50/2.0/loop/0.80", "Rest//1/1.00/1.0/once/0.00",
                                               "Rest//1/1.00/1.0/once/0.10"}));
    const AnimatorStateInfo now = a->GetCurrentStateInfo();
    EXPECT_EQ(now.name, "Rest");
    EXPECT_NEAR(now.normalizedTime, 0.2f, 1e-6f);
}

TEST_F(AnimatorTest, SwitchedOffMachineKeepsStateParametersAndTimeAndTakesNoTransition) {
    Animator* a = Make(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "clips": {"idle": {"length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Hit"}]}},
      "states": [
        {"name": "Idle", "clip": "idle", "behaviours": ["Log"], "transitions": [{"to": "Run", "conditions": [{"param": "Go", "op": "True"}]}]},
        {"name": "Run", "behaviours": ["Log"], "terminal": true}
      ]})");
    rt.Step(0.25f);
    g_log.clear();
    a->SetEnabled(false);
    a->SetBool("Go", true);
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(sink->calls.empty());
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    EXPECT_TRUE(a->GetBool("Go"));

    a->SetEnabled(true);
    rt.Step(0.25f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:Idle", "enter:Run", "update:Run"}));
}

TEST_F(AnimatorTest, UnscaledModeAdvancesAtTimeScaleZeroAndScaledModeStandsStill) {
    const char* json = R"({"parameters": [], "clips": {"c": {"length": 1.0}},
                           "states": [{"name": "S", "clip": "c", "terminal": true}]})";
    Animator* scaled = Make(json);
    GameObject* other = GameObject::Create("other");
    Animator* real = other->AddComponent<Animator>();
    real->SetController(Load(json));
    real->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    rt.Step(0.1f);
    Time::SetTimeScale(0);
    rt.Step(0.2f);
    rt.Step(0.2f);
    EXPECT_NEAR(scaled->normalizedTime(), 0.1f, 1e-6f);
    EXPECT_NEAR(real->normalizedTime(), 0.5f, 1e-6f);
    // Switchable at run time.
    real->SetUpdateMode(AnimatorUpdateMode::Normal);
    rt.Step(0.2f);
    EXPECT_NEAR(real->normalizedTime(), 0.5f, 1e-6f);
    Time::SetTimeScale(1);
    real->SetSpeed(2);
    rt.Step(0.1f);
    EXPECT_NEAR(real->normalizedTime(), 0.7f, 1e-6f);
}

TEST_F(AnimatorTest, ResetOnEntrySetsParametersBackToTheirDefaultsBeforeEnterCallbacks) {
    // A stale "Skill2" of 2 must not end the next release at once.
    Animator* a = Make(R"({
      "parameters": [{"name": "Ultimate", "type": "int"}, {"name": "Skill2", "type": "int"},
                     {"name": "Defense", "type": "int", "default": 2}],
      "states": [
        {"name": "Idle", "transitions": [{"to": "Release", "conditions": [{"param": "Ultimate", "op": "Equals", "value": 2}]}]},
        {"name": "Release", "resetOnEntry": ["Skill2", "Ultimate", "Defense"],
         "transitions": [{"to": "Idle", "conditions": [{"param": "Skill2", "op": "Equals", "value": 2}]}]}
      ]})");
    EXPECT_EQ(a->GetInteger("Defense"), 2);
    rt.Step();
    a->SetInteger("Skill2", 2);
    a->SetInteger("Defense", 0);
    a->SetInteger("Ultimate", 2);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Release");
    EXPECT_EQ(a->GetInteger("Skill2"), 0);
    EXPECT_EQ(a->GetInteger("Ultimate"), 0);
    EXPECT_EQ(a->GetInteger("Defense"), 2);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Release");
    a->SetInteger("Skill2", 2);
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipSetGivesEachFighterItsClipsAndBehaviourFields) {
    const char* graph = R"({
      "parameters": [{"name": "CanCombo", "type": "bool"}],
      "clips": {"Attack1": {"length": 1.0, "events": [{"time": 0.5, "function": "Hit"}]}},
      "states": [
        {"name": "Idle", "transitions": [{"to": "Attack1", "conditions": [{"param": "CanCombo", "op": "True"}]}]},
        {"name": "Attack1", "clip": "Attack1",
         "behaviours": [{"type": "Fields", "fields": {"indexCombo": 0, "isPushTarget": false, "animationClip": "attack1"}}],
         "transitions": [{"to": "Idle", "exitTime": 1}]}
      ]})";
    auto clips = ClipSet::FromJsonText(R"({
      "name": "Goki",
      "clips": {"goki_atk1": {"length": 0.2, "events": [{"time": 0.05, "function": "Step"}, {"time": 0.1, "function": "Hit"}]}},
      "states": {"Attack1": {"clip": "goki_atk1", "fields": {"isPushTarget": true, "animationClip": "goki_attack"}}}
    })");
    ASSERT_TRUE(clips.Ok()) << clips.Error();
    Animator* a = Make(graph, clips.Value());
    auto* f = a->GetBehaviour<FieldsBehaviour>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->indexCombo, 0);
    EXPECT_TRUE(f->isPushTarget);
    EXPECT_EQ(f->animationClip, "goki_attack");

    rt.Step();
    a->SetBool("CanCombo", true);
    rt.Step(0.15f);
    EXPECT_EQ(a->GetCurrentStateInfo().clipName, "goki_atk1");
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().length, 0.2f);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step", "Hit"}));

    // Another fighter on the same graph without a clip set keeps the defaults.
    GameObject* plain = GameObject::Create("plain");
    Animator* b = plain->AddComponent<Animator>();
    b->SetController(Load(graph));
    EXPECT_FALSE(b->GetBehaviour<FieldsBehaviour>()->isPushTarget);
}

TEST_F(AnimatorTest, PlayEntersAStateAtTheNextUpdateAfterTheCurrentOneExits) {
    Animator* a = Make(kChain);
    rt.Step();
    g_log.clear();
    EXPECT_TRUE(a->Play("C"));
    EXPECT_EQ(a->currentStateName(), "A");
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit:A", "enter:C", "update:C"}));
    Log::SetQuiet(true);
    EXPECT_FALSE(a->Play("Nowhere"));
    a->SetInteger("Go", 3);  // wrong type: ignored
    EXPECT_FALSE(a->GetBool("Go"));
    Log::SetQuiet(false);
}

TEST_F(AnimatorTest, SystemUpdatesAnimatorsInCreationOrderOnlyWhileActive) {
    struct OrderLog : StateMachineBehaviour {
        void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override { g_log.push_back(a.gameObject().name()); }
    };
    StateBehaviourRegistry::Register<OrderLog>("OrderLog");
    const char* json = R"({"parameters": [], "states": [{"name": "S", "behaviours": ["OrderLog"], "terminal": true}]})";
    std::vector<GameObject*> objects;
    for (const char* n : {"first", "second", "third"}) {
        GameObject* g = GameObject::Create(n);
        g->AddComponent<Animator>()->SetController(Load(json));
        objects.push_back(g);
    }
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second", "third"}));
    g_log.clear();
    objects[1]->SetActive(false);
    Destroy(objects[0]);
    rt.Step();
    rt.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "third", "third"}));  // destruction at frame end
    EXPECT_EQ(rt.Get<AnimatorSystem>().count(), 2u);
}

TEST_F(AnimatorTest, CopiedObjectsGetTheirOwnBehavioursAndParameters) {
    Animator* a = Make(kChain);
    rt.Step();
    a->SetBool("Go", true);
    GameObject* copy = Instantiate(*go);
    Animator* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->GetBehaviour<LogBehaviour>(), a->GetBehaviour<LogBehaviour>());
    EXPECT_FALSE(b->GetBool("Go"));
    g_log.clear();
    rt.Step();
    EXPECT_EQ(a->currentStateName(), "C");
    EXPECT_EQ(b->currentStateName(), "A");
}

// A component that sleeps until the state changes runs in the frame of each
// entry: by a transition, by Play (the same state again included) and by a
// new controller; one watcher at a time, the place freed when it goes.
TEST_F(AnimatorTest, AStateWatcherWakesInTheFrameOfEachEntryAndOnlyThen) {
    const char* json = R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "states": [
        {"name": "Idle", "transitions": [{"to": "Run", "conditions": [{"param": "Go", "op": "True"}]}]},
        {"name": "Run", "terminal": true}
      ]})";
    Animator* a = Make(json);
    auto* follower = go->AddComponent<StateFollower>();
    follower->animator = a;
    rt.Step(0.1f);  // Start, then Idle entered before the late update
    rt.Step(0.1f);
    EXPECT_EQ(follower->seen, (std::vector<std::string>{"Idle"}));
    EXPECT_TRUE(follower->accepted);

    GameObject* other = GameObject::Create("other");
    auto* second = other->AddComponent<StateFollower>();
    second->animator = a;
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_FALSE(second->accepted);  // the place is taken: it stays awake
    EXPECT_EQ(second->seen.size(), 2u);

    a->SetBool("Go", true);
    rt.Step(0.1f);
    a->Play("Run");
    rt.Step(0.1f);
    rt.Step(0.1f);
    a->SetController(Load(json));
    rt.Step(0.1f);
    EXPECT_EQ(follower->seen, (std::vector<std::string>{"Idle", "Run", "Run", "Idle"}));

    DestroyImmediate(follower);
    rt.Step(0.1f);
    EXPECT_TRUE(second->accepted);
    const size_t awake = second->seen.size();
    rt.Step(0.1f);
    EXPECT_EQ(second->seen.size(), awake);
}
