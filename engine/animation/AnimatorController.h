#pragma once
// An animator controller: parameters with defaults, states (clip, speed,
// behaviours by name, transitions), transitions from any state and default
// clips. Shared read-only by every animator that uses it. The JSON form is
// described in docs/animation-format.md.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BehaviourFields.h"
#include "engine/storage/Json.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBool = false;  // also a trigger's start value
    bool readByAnyState = false;  // resolved: a condition of an any-state transition tests it
};

// Int: Equals, NotEqual, Greater, Less. Float: Greater, Less. Bool: True, False.
// Trigger: True (the trigger is set; taking the transition resets it).
enum class AnimatorConditionMode { Equals, NotEqual, Greater, Less, True, False };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float floatValue = 0;
    int intValue = 0;
    bool valueIsInteger = true;  // the authored value has no fraction
    bool hasValue = false;
    int parameterIndex = -1;     // resolved; -1: unknown parameter
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;                // normalised time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
    int target = -1;                   // resolved; -1: unknown state
};

struct AnimatorBehaviourDef {
    std::string type;
    BehaviourFields fields;
};

// The earliest and latest exit time of a set of transitions (those that wait
// for one): before the first none of them can be taken; past the last only
// their conditions decide.
struct ExitTimeSpan {
    float first = 0;
    float last = 0;
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;  // clip name; empty: a 1 s clip with no events
    float speed = 1;
    bool terminal = false;  // meant to have no way out (validator)
    std::vector<AnimatorBehaviourDef> behaviours;
    std::vector<std::string> resetOnEntry;  // parameters set back to their defaults on entry
    std::vector<AnimatorTransition> transitions;  // in priority order
    std::vector<int> resetIndices;                // resolved resetOnEntry (-1: unknown)
    uint64_t transitionReads = 0;  // resolved: ParameterBit of each parameter its transitions read
    bool hasExitTimeTransition = false;  // resolved: one of its transitions waits for an exit time
    // Resolved, for an animator entering another state: leaving this one may
    // make an any-state transition usable (one targets it and cannot go to
    // its own state), or entering it resets a parameter one reads.
    bool leavingWakesAnyState = false;
    bool entryResetWakesAnyState = false;
    ExitTimeSpan exitTimes;              // resolved: of the transitions that wait for one
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked first, in priority order
    std::string defaultState;                             // empty: the first state
    std::map<std::string, AnimationClip, std::less<>> clips;  // default clips by name

    // Recomputes the indices (parameters of conditions, transition targets,
    // resets, the default state, the parameters any-state transitions read).
    // Loading calls it; call it after edits by code.
    void Resolve();

    int FindParameter(std::string_view parameterName) const;
    int FindState(std::string_view stateName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;
    int defaultStateIndex() const { return defaultIndex_; }
    // A parameter's bit in a set of parameters; the ones from 63 up share the last bit.
    static uint64_t ParameterBit(int index) { return uint64_t{1} << (index < 63 ? index : 63); }
    // Any of anyStateTransitions waits for an exit time (resolved).
    bool anyStateHasExitTime() const { return anyStateExitTime_; }
    const ExitTimeSpan& anyStateExitTimes() const { return anyStateExitTimes_; }

    // Structural errors (bad JSON, wrong types, unknown words) fail the load
    // with a message; dangling names are left for AnimatorValidator.
    static ParseResult<std::shared_ptr<AnimatorController>> FromJsonText(std::string_view text);
    static ParseResult<std::shared_ptr<AnimatorController>> LoadFile(const std::filesystem::path& path);

private:
    int defaultIndex_ = -1;
    bool anyStateExitTime_ = false;
    ExitTimeSpan anyStateExitTimes_;
};

}  // namespace engine
