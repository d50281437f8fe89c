#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorValidator.h"
#include "engine/animation/StateBehaviourRegistry.h"

using namespace engine;

namespace {
struct ValidatedFighter : Component {
    void Skill1() {}
};
struct PlainBehaviour : StateMachineBehaviour {};

// A sound controller; each case below breaks one thing in it.
const char* kSound = R"({
  "name": "fight",
  "parameters": [
    {"name": "Hit", "type": "int", "default": 0},
    {"name": "Speed", "type": "float"},
    {"name": "CanCombo", "type": "bool"},
    {"name": "Shoot", "type": "trigger"}
  ],
  "anyState": [{"to": "Hit", "canTransitionToSelf": true, "conditions": [{"param": "Hit", "op": "Equals", "value": 1}]}],
  "clips": {"shoot": {"length": 0.5, "events": [{"time": 0.2, "function": "Skill1"}]}},
  "states": [
    {"name": "Idle", "behaviours": ["ValidatorPlain"], "transitions": [
      {"to": "Shoot", "conditions": [{"param": "Shoot", "op": "True"}]},
      {"to": "Run", "conditions": [{"param": "Speed", "op": "Greater", "value": 0.1}]}]},
    {"name": "Run", "transitions": [{"to": "Idle", "conditions": [{"param": "Speed", "op": "Less", "value": 0.1}]}]},
    {"name": "Shoot", "clip": "shoot", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Hit", "resetOnEntry": ["Hit"], "transitions": [{"to": "Idle", "conditions": [{"param": "CanCombo", "op": "False"}]}]},
    {"name": "Dead", "terminal": true}
  ]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

AnimatorValidator::Options FighterOptions() {
    AnimatorValidator::Options o;
    o.eventTargets.push_back(AnimationEvents::ClassRef::Of<ValidatedFighter>("ValidatedFighter"));
    return o;
}

class AnimatorValidatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StateBehaviourRegistry::Register<PlainBehaviour>("ValidatorPlain");
        AnimationEvents::Register<ValidatedFighter>("Skill1", &ValidatedFighter::Skill1);
    }
};
}  // namespace

TEST_F(AnimatorValidatorTest, SoundControllerHasNoErrors) {
    auto c = AnimatorController::FromJsonText(kSound);
    ASSERT_TRUE(c.Ok()) << c.Error();
    EXPECT_EQ(AnimatorValidator::Validate(*c.Value(), nullptr, FighterOptions()), std::vector<std::string>{});
}

TEST_F(AnimatorValidatorTest, ReportsEachFaultWithAClearMessage) {
    struct Case {
        std::string from, to, message;
    };
    const std::vector<Case> cases = {
        {R"("param": "Shoot", "op": "True")", R"("param": "Shot", "op": "True")",
         "controller 'fight': state 'Idle' transition 0 (to 'Shoot') tests an unknown parameter 'Shot'"},
        {R"({"to": "Run", "conditions")", R"({"to": "Walk", "conditions")",
         "controller 'fight': state 'Idle' transition 1 (to 'Walk') goes to an unknown state 'Walk'"},
        {R"({"name": "Dead", "terminal": true})", R"({"name": "Dead"})",
         "controller 'fight': state 'Dead' has no way out (mark it \"terminal\" if it is meant to be final)"},
        {R"(["ValidatorPlain"])", R"(["AttackFSM"])", "controller 'fight': state 'Idle' names an unknown behaviour 'AttackFSM'"},
        {R"("function": "Skill1")", R"("function": "Skill9")",
         "controller 'fight': clip 'shoot': event 'Skill9' at 0.2 names a method that ValidatedFighter does not have"},
        {R"("time": 0.2)", R"("time": 0.7)", "controller 'fight': clip 'shoot': event 'Skill1' at 0.7 lies outside the clip (0 to 0.5)"},
        {R"("length": 0.5)", R"("length": 0)", "controller 'fight': clip 'shoot' has length 0 (must be above 0)"},
        {R"("clip": "shoot")", R"("clip": "shot")", "controller 'fight': state 'Shoot' uses a missing clip 'shot'"},
        {R"("param": "Speed", "op": "Greater")", R"("param": "Speed", "op": "Equals")",
         "controller 'fight': state 'Idle' transition 1 (to 'Run') tests float parameter 'Speed' with 'Equals'"},
        {R"("param": "Shoot", "op": "True")", R"("param": "Shoot", "op": "False")",
         "controller 'fight': state 'Idle' transition 0 (to 'Shoot') tests trigger parameter 'Shoot' with 'False'"},
        {R"("op": "Equals", "value": 1)", R"("op": "Equals", "value": 1.5)",
         "controller 'fight': any-state transition 0 (to 'Hit') compares int parameter 'Hit' with 1.5"},
        {R"("op": "Equals", "value": 1)", R"("op": "Equals")", "controller 'fight': any-state transition 0 (to 'Hit') tests 'Hit' without a value"},
        {R"("canTransitionToSelf": true, "conditions": [{"param": "Hit", "op": "Equals", "value": 1}])", R"("canTransitionToSelf": true)",
         "controller 'fight': any-state transition 0 (to 'Hit') has neither conditions nor exit time (it would fire every update)"},
        {R"("resetOnEntry": ["Hit"])", R"("resetOnEntry": ["Hits"])", "controller 'fight': state 'Hit' resets an unknown parameter 'Hits'"},
        {R"({"name": "Run", )", R"({"name": "Idle", )", "controller 'fight': state 'Idle' is declared twice"},
        {R"("name": "fight",)", R"("name": "fight", "defaultState": "Start",)", "controller 'fight': the default state 'Start' does not exist"},
    };
    for (const auto& c : cases) {
        auto controller = AnimatorController::FromJsonText(Replace(kSound, c.from, c.to));
        ASSERT_TRUE(controller.Ok()) << controller.Error();
        auto errors = AnimatorValidator::Validate(*controller.Value(), nullptr, FighterOptions());
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.message), errors.end())
            << "expected: " << c.message << "\n got: " << ::testing::PrintToString(errors);
    }
}

TEST_F(AnimatorValidatorTest, ChecksTheClipSetAgainstTheGraph) {
    auto controller = AnimatorController::FromJsonText(kSound);
    ASSERT_TRUE(controller.Ok());
    auto clips = ClipSet::FromJsonText(R"({"name": "Goki",
      "clips": {"goki_shoot": {"length": 0.4, "events": [{"time": 0.1, "function": "TeleEffect"}]}},
      "states": {"Shoot": {"clip": "goki_shoot"}, "Shot": {"clip": "goki_shoot"}}})");
    ASSERT_TRUE(clips.Ok()) << clips.Error();
    auto errors = AnimatorValidator::Validate(*controller.Value(), clips.Value().get());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "controller 'fight': clip 'goki_shoot': event 'TeleEffect' at 0.1 names a method no class registered",
                          "controller 'fight': clip set 'Goki' overrides an unknown state 'Shot'"}));
}

TEST_F(AnimatorValidatorTest, MalformedDataFailsTheLoadWithAMessage) {
    struct Case {
        std::string text, message;
    };
    const std::vector<Case> cases = {
        {R"({"states": [)", "controller: [json.exception.parse_error"},
        {R"([])", "controller controller: an object expected"},
        {R"({"states": []})", "controller states: a non-empty array of states expected"},
        {R"({"states": [{"clip": "x"}]})", "controller states[0]: 'name' is missing"},
        {R"({"parameters": [{"name": "Hit", "type": "integer"}], "states": [{"name": "A"}]})",
         "controller parameters[0].type: unknown parameter type 'integer' (int, float, bool or trigger)"},
        {R"({"parameters": [{"name": "Hit", "type": "int", "default": true}], "states": [{"name": "A"}]})",
         "controller parameters[0].default: integer expected"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "X", "op": "Equal", "value": 1}]}]}]})",
         "controller states[0].transitions[0].conditions[0].op: unknown condition 'Equal' (Equals, NotEqual, Greater, Less, True or False)"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": "end"}]}]})",
         "controller states[0].transitions[0].exitTime: number or null expected"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "canTransitionToSelf": true}]}]})",
         "controller states[0].transitions[0].canTransitionToSelf: only transitions from any state have it"},
        {R"({"states": [{"name": "A"}], "clips": {"c": {"events": [{"time": 0.1}]}}})",
         "controller clips.c.events[0].function: method name expected"},
    };
    for (const auto& c : cases) {
        auto r = AnimatorController::FromJsonText(c.text);
        ASSERT_FALSE(r.Ok()) << c.text;
        EXPECT_EQ(r.Error().rfind(c.message, 0), 0u) << "expected: " << c.message << "\n got: " << r.Error();
    }
    auto clips = ClipSet::FromJsonText(R"({"clips": {"a": {"length": "long"}}})");
    ASSERT_FALSE(clips.Ok());
    EXPECT_EQ(clips.Error(), "clip set clips.a.length: number expected");
    auto missing = AnimatorController::LoadFile("/nonexistent/controller.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "/nonexistent/controller.json: cannot be read");
}

TEST_F(AnimatorValidatorTest, LoadsControllerFiles) {
    auto path = std::filesystem::temp_directory_path() / "ombrelux_anim_validator_test.json";
    {
        std::ofstream out(path);
        out << kSound;
    }
    auto r = AnimatorController::LoadFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value()->states.size(), 5u);
    EXPECT_EQ(r.Value()->defaultStateIndex(), 0);
}
