/*
 * Feeds JSON text to the controller and clip set loaders and compares the outcome with expected
 * messages or with a second load. Nearly all the validation cases start from one sound controller,
 * changed by swapping a text fragment, so a case depends on the exact spelling and spacing of that
 * text. Two layers are kept apart: malformed data must fail the load with an error, while a
 * well-formed but inconsistent graph must load and then yield messages from the validator. The
 * suite setup has to run first, because validation looks up behaviour and event names that are
 * registered there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorValidator.h"
#include "engine/animation/StateBehaviourRegistry.h"

using namespace engine;

namespace {
// The class that clip events are checked against. The validator only looks the method up by name,
// so the body can stay empty.
struct ValidatedFighter : Component {
    void Skill1() {}
};
// Registered as "ValidatorPlain", the behaviour that state Idle names; without it the sound
// controller would report an unknown behaviour.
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

// Changes the first occurrence only, so a fragment that appears several times edits the earliest
// one: "value": 0.1}]}]}, appears in both Idle and Run, and Idle's is changed. A fragment that is
// not found fails the test and returns the text unchanged. EXPECT is used because the ASSERT
// macros need a function that returns void.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// With a target listed, an event must name a method of that class, and the string given here is
// how the class appears in messages. Without targets the wording differs, as the clip set test
// shows.
AnimatorValidator::Options FighterOptions() {
    AnimatorValidator::Options o;
    o.eventTargets.push_back(AnimationEvents::ClassRef::Of<ValidatedFighter>("ValidatedFighter"));
    return o;
}

class AnimatorValidatorTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. "Skill1" must match the function name in the
    // shoot clip's event, and "ValidatorPlain" the entry in Idle's behaviours.
    static void SetUpTestSuite() {
        StateBehaviourRegistry::Register<PlainBehaviour>("ValidatorPlain");
        AnimationEvents::Register<ValidatedFighter>("Skill1", &ValidatedFighter::Skill1);
    }
};
}  // namespace

TEST_F(AnimatorValidatorTest, SoundControllerHasNoErrors) {
    auto c = AnimatorController::FromJsonText(kSound);
    ASSERT_TRUE(c.Ok()) << c.Error();
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // unexpected messages.
    EXPECT_EQ(AnimatorValidator::Validate(*c.Value(), nullptr, FighterOptions()), std::vector<std::string>{});
}

TEST_F(AnimatorValidatorTest, ReportsEachFaultWithAClearMessage) {
    struct Case {
        // The fragment to find in the sound controller, its replacement, and the complete message
        // that must then be reported.
        std::string from, to, message;
    };
    // Indices in the messages count from zero in the order of the JSON: Idle's transition to Shoot
    // is 0 and the one to Run is 1. Inserting a transition ahead of them would change the expected
    // texts.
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
    // Each round edits a fresh copy of the sound text, so the faults don't add up.
    for (const auto& c : cases) {
        auto controller = AnimatorController::FromJsonText(Replace(kSound, c.from, c.to));
        // The fault must get past the loader, since it is the validator that has to find it. A
        // failed load ends the whole test here, before its value is dereferenced.
        ASSERT_TRUE(controller.Ok()) << controller.Error();
        auto errors = AnimatorValidator::Validate(*controller.Value(), nullptr, FighterOptions());
        // Looks for the message anywhere in the list, as one edit can break more than one thing:
        // renaming Run to Idle declares Idle twice and also leaves the transition to Run without a
        // target.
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
    // No event targets are passed, so an event passes if some class has registered its method.
    // Skill1 passes that way; TeleEffect must stay unregistered in the whole test program for this
    // expectation to hold.
    auto errors = AnimatorValidator::Validate(*controller.Value(), clips.Value().get());
    // The full list is compared, order included: clip faults come before overrides of unknown
    // states. The override for Shoot and the event at 0.1 within a length of 0.4 must add nothing.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "controller 'fight': clip 'goki_shoot': event 'TeleEffect' at 0.1 names a method no class registered",
                          "controller 'fight': clip set 'Goki' overrides an unknown state 'Shot'"}));
}

TEST_F(AnimatorValidatorTest, MalformedDataFailsTheLoadWithAMessage) {
    struct Case {
        std::string text, message;
    };
    // After the leading word, a message gives the path to the faulty element, with array positions
    // counted from zero, as in states[0].transitions[0].exitTime. Each text has just enough around
    // its fault to reach it, such as a single state A.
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
        // rfind with position 0 can match only at the start, so this is a prefix test. It lets the
        // parse error case leave out the library's own detail, which follows the expected
        // beginning.
        EXPECT_EQ(r.Error().rfind(c.message, 0), 0u) << "expected: " << c.message << "\n got: " << r.Error();
    }
    auto clips = ClipSet::FromJsonText(R"({"clips": {"a": {"length": "long"}}})");
    ASSERT_FALSE(clips.Ok());
    EXPECT_EQ(clips.Error(), "clip set clips.a.length: number expected");
    // When the file can't be read, the message starts with its path instead of the kind of data.
    auto missing = AnimatorController::LoadFile("/nonexistent/controller.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "/nonexistent/controller.json: cannot be read");
}

// Everything a load gives, as text (resolved indices included).
std::string Describe(const AnimatorController& c) {
    // Hexadecimal floats show the exact bits. The default six significant digits would print two
    // neighbouring floats near 0.1 alike and hide a rounding difference between the two loads. The
    // setting holds for everything written to this stream afterwards.
    std::ostringstream o;
    o << std::hexfloat << c.name << '|' << c.defaultState << '|' << c.defaultStateIndex() << '|' << c.anyStateHasExitTime() << '|'
      << c.anyStateExitTimes().first << ',' << c.anyStateExitTimes().last << '\n';
    for (const auto& p : c.parameters)
        o << "param " << p.name << ' ' << static_cast<int>(p.type) << ' ' << p.defaultInt << ' ' << p.defaultFloat << ' '
          << p.defaultBool << ' ' << p.readByAnyState << '\n';
    // Shared by the any-state list and the list of each state. Target and parameter index are
    // printed beside their names, so a name that resolves differently shows up even when the text
    // read is the same.
    const auto transitions = [&o](const std::vector<AnimatorTransition>& list) {
        for (const auto& t : list) {
            o << "  to " << t.to << ' ' << t.target << ' ' << t.hasExitTime << ' ' << t.exitTime << ' '
              << t.canTransitionToSelf << '\n';
            for (const auto& k : t.conditions)
                o << "    if " << k.parameter << ' ' << k.parameterIndex << ' ' << static_cast<int>(k.mode) << ' '
                  << k.hasValue << ' ' << k.floatValue << ' ' << k.intValue << ' ' << k.valueIsInteger << '\n';
        }
    };
    transitions(c.anyStateTransitions);
    for (const auto& s : c.states) {
        o << "state " << s.name << ' ' << s.clip << ' ' << s.speed << ' ' << s.terminal << ' ' << s.transitionReads << ' '
          << s.hasExitTimeTransition << '\n';
        for (const auto& b : s.behaviours) o << "  does " << b.type << ' ' << b.fields.values().dump() << '\n';
        // The two lists run in parallel: entry i of resetIndices belongs to name i of
        // resetOnEntry, so there must be an index for every name.
        for (size_t i = 0; i < s.resetOnEntry.size(); ++i) o << "  resets " << s.resetOnEntry[i] << ' ' << s.resetIndices[i] << '\n';
        transitions(s.transitions);
    }
    for (const auto& [key, clip] : c.clips) {
        o << "clip " << key << ' ' << clip.name << ' ' << clip.length << ' ' << clip.loop << '\n';
        for (const auto& e : clip.events)
            o << "  at " << e.time << ' ' << e.functionName << ' ' << e.floatParameter << ' ' << e.intParameter << ' '
              << e.stringParameter << '\n';
    }
    return o.str();
}

// A load as it comes, and through the document: a leading byte-order mark
// is left to the document (nlohmann skips it), so the same text is read there.
std::pair<std::string, std::string> BothWays(const std::string& text) {
    // Success and failure both become text, so one comparison covers them: two loads agree only if
    // both succeed with equal contents or both fail with the same message.
    const auto say = [](const ParseResult<std::shared_ptr<AnimatorController>>& r) {
        return r ? Describe(*r.Value()) : "error: " + r.Error();
    };
    return {say(AnimatorController::FromJsonText(text)), say(AnimatorController::FromJsonText("\xEF\xBB\xBF" + text))};
}

TEST_F(AnimatorValidatorTest, ReadsStraightFromTheTextWhatTheDocumentReads) {
    // On the large speed value: floats just above 2^60 lie 2^37 apart, so 2^36 is exactly half a
    // step and the extra 1 tips it upwards. Doubles there lie 256 apart, so the 1 is lost first,
    // and the remaining tie goes to the even neighbour, 2^60. Both loads must pick the same
    // result. The condition value 2.5e9 is likewise chosen to exceed a 32-bit int, whose maximum
    // is 2147483647.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"", ""},
        // members in another order, unknown ones, escapes
        {R"({"name": "Hit", "type": "int", "default": 0})", R"({"default": 3, "note": [1, {"x": 2}], "type": "int", "name": "H\u0069t"})"},
        {R"("exitTime": 1})", R"("exitTime": null, "extra": true})"},
        // numbers of every kind where each member takes one (2^60 + 2^36 + 1
        // rounds up as a float, but to 2^60 by way of a double)
        {R"({"name": "Speed", "type": "float"})", R"({"name": "Speed", "type": "float", "default": -2})"},
        {R"("value": 0.1}]}]},)", R"("value": 1e2}]}]},)"},
        {R"("op": "Equals", "value": 1})", R"("op": "Equals", "value": 2.5e9})"},
        {R"({"name": "Dead", "terminal": true})", R"({"terminal": false, "speed": 1152921573326323713, "name": "Dead"})"},
        {R"("length": 0.5,)", R"("length": 3, "loop": true,)"},
        {R"("behaviours": ["ValidatorPlain"])", R"("behaviours": [{"type": "ValidatorPlain", "fields": {"a": 1, "a": [2]}}])"},
        // given up on, read by the document: a repeated member, a repeated clip
        {R"({"name": "Run",)", R"({"name": "Walk", "name": "Run",)"},
        {R"("clips": {"shoot": )", R"("clips": {"shoot": {"length": 9}, "shoot": )"},
        // faults the document words
        {R"({"name": "Run",)", R"({"name": "",)"},
        {R"({"name": "Hit", "type": "int", "default": 0})", R"({"name": "", "type": "int"})"},
        {R"({"name": "Run",)", R"({"clip": 1, "name": "Run",)"},
        {R"({"name": "Speed", "type": "float"})", R"({"name": "Speed", "type": "float", "default": "fast"})"},
        {R"({"name": "Shoot", "type": "trigger"})", R"({"name": "Shoot", "type": "trigger", "default": 1})"},
        {R"("default": 0})", R"("default": 0.5})"},
        {R"("op": "True"})", R"("op": "Tru"})"},
        {R"("op": "True"})", R"("op": "True", "value": true})"},
        {R"({"param": "Shoot", )", R"({)"},
        {R"("exitTime": 1})", R"("exitTime": "1"})"},
        {R"("canTransitionToSelf": true)", R"("canTransitionToSelf": 1)"},
        {R"({"to": "Idle", "exitTime": 1})", R"({"to": "Idle", "exitTime": 1, "canTransitionToSelf": false})"},
        {R"({"to": "Idle", "exitTime": 1})", R"({"exitTime": 1})"},
        {R"("behaviours": ["ValidatorPlain"])", R"("behaviours": [""])"},
        {R"("behaviours": ["ValidatorPlain"])", R"("behaviours": [{"fields": {}}])"},
        {R"("behaviours": ["ValidatorPlain"])", R"("behaviours": [{"type": "ValidatorPlain", "fields": []}])"},
        {R"("resetOnEntry": ["Hit"])", R"("resetOnEntry": ["Hit", 2])"},
        {R"("states": [)", R"("states": {"a": 1}, "more": [)"},
        {R"("length": 0.5,)", R"("length": true,)"},
        {R"("terminal": true)", R"("terminal": null)"},
    };
    for (const auto& [from, to] : edits) {
        // An empty first string stands for the sound controller without an edit.
        const std::string text = from.empty() ? std::string(kSound) : Replace(kSound, from, to);
        const auto [direct, document] = BothWays(text);
        // Only agreement is checked, not whether the load succeeds, so a row listed as a fault
        // also passes if both loads accept it.
        EXPECT_EQ(direct, document) << to;
    }
    // Content after the controller is no controller.
    for (const char* tail : {"}", ", 1", "1"}) EXPECT_FALSE(AnimatorController::FromJsonText(kSound + std::string(tail))) << tail;
    for (const char* file : {"PlayerFighter", "NpcFighter"}) {
        // The path is built from the source directory macro, which the build must define, so the
        // working directory doesn't matter.
        std::ifstream in(std::filesystem::path(OMBRELUX_SOURCE_DIR) / "assets/animation" / (std::string(file) + ".controller.json"));
        std::stringstream text;
        text << in.rdbuf();
        const auto [direct, document] = BothWays(text.str());
        EXPECT_EQ(direct, document) << file;
        // Agreement alone is not enough here: a file that can't be opened gives empty text, on
        // which both loads fail alike. A successful description starts with the controller's name,
        // so that name must not begin with "error".
        EXPECT_EQ(direct.rfind("error", 0), std::string::npos) << direct;
    }
}

TEST_F(AnimatorValidatorTest, LoadsControllerFiles) {
    auto path = std::filesystem::temp_directory_path() / "ombrelux_anim_validator_test.json";
    {
        // The inner block closes the stream, which writes out its buffer before LoadFile reads the
        // file.
        std::ofstream out(path);
        out << kSound;
    }
    auto r = AnimatorController::LoadFile(path);
    // Removed before the assertion, because a failed ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value()->states.size(), 5u);
    // The sound text names no default state, so the first one listed, Idle, is taken.
    EXPECT_EQ(r.Value()->defaultStateIndex(), 0);
}
