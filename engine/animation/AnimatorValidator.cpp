/*
 * Checks a controller, alone or with a clip set, and collects a message for each fault instead of
 * stopping at the first. Validate builds a short-lived Checker, whose Run walks the parameters,
 * the states, the any-state transitions and then each state with its transitions and clip.
 * Transition and Clip do the detailed work, and both report through Error, which needs the prefix
 * that Run sets first. Names are looked up afresh, so the resolved indices stored in the
 * controller are not read.
 */
#include "engine/animation/AnimatorValidator.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

#include "engine/animation/StateBehaviourRegistry.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only by a value that is none of the enumerators; it keeps the message printable.
    return "?";
}

const char* ModeName(AnimatorConditionMode m) {
    switch (m) {
        case AnimatorConditionMode::Equals: return "Equals";
        case AnimatorConditionMode::NotEqual: return "NotEqual";
        case AnimatorConditionMode::Greater: return "Greater";
        case AnimatorConditionMode::Less: return "Less";
        case AnimatorConditionMode::True: return "True";
        case AnimatorConditionMode::False: return "False";
    }
    return "?";
}

// The table of operators each parameter type accepts. A trigger takes only True, so testing one
// with False is reported, while a bool takes both. Extend it together with TypeName and ModeName
// when a type or mode is added, since a type without a case here fits no mode.
bool ModeFits(AnimatorParameterType t, AnimatorConditionMode m) {
    switch (t) {
        case AnimatorParameterType::Int:
            return m == AnimatorConditionMode::Equals || m == AnimatorConditionMode::NotEqual ||
                   m == AnimatorConditionMode::Greater || m == AnimatorConditionMode::Less;
        case AnimatorParameterType::Float: return m == AnimatorConditionMode::Greater || m == AnimatorConditionMode::Less;
        case AnimatorParameterType::Bool: return m == AnimatorConditionMode::True || m == AnimatorConditionMode::False;
        case AnimatorParameterType::Trigger: return m == AnimatorConditionMode::True;
    }
    return false;
}

// State of one validation run. The controller, clip set and options are borrowed and must outlive
// it; clips may be null, which leaves the controller's own clips as the only source.
struct Checker {
    const AnimatorController& c;
    const ClipSet* clips;
    const AnimatorValidator::Options& options;
    std::vector<std::string> errors;
    std::string prefix;
    std::set<const AnimationClip*> checkedClips;

    // The format string is checked against the argument types at compile time, so a wrong
    // placeholder does not build.
    template <class... A> void Error(fmt::format_string<A...> f, A&&... a) {
        errors.push_back(prefix + fmt::format(f, std::forward<A>(a)...));
    }

    // The caller passes in where, a ready description of the transition, so that each message
    // names its place. Faults in one transition add up: an unknown target does not stop its
    // conditions from being checked.
    void Transition(const AnimatorTransition& t, const std::string& where, bool fromAnyState) {
        if (c.FindState(t.to) < 0) Error("{} goes to an unknown state '{}'", where, t.to);
        // Written as a negated comparison so that NaN is reported too; an exit time of 0 passes.
        if (t.hasExitTime && !(t.exitTime >= 0)) Error("{} has a negative exit time", where);
        // Only any-state transitions are held to this; a state's own transition with neither
        // passes.
        if (fromAnyState && t.conditions.empty() && !t.hasExitTime)
            Error("{} has neither conditions nor exit time (it would fire every update)", where);
        for (const auto& cond : t.conditions) {
            int p = c.FindParameter(cond.parameter);
            if (p < 0) {
                Error("{} tests an unknown parameter '{}'", where, cond.parameter);
                // Without a known parameter there is no type to hold the operator and value
                // against.
                continue;
            }
            AnimatorParameterType type = c.parameters[p].type;
            if (!ModeFits(type, cond.mode)) {
                Error("{} tests {} parameter '{}' with '{}'", where, TypeName(type), cond.parameter, ModeName(cond.mode));
                // One message is enough here: the value checks below assume an operator that suits
                // the type.
                continue;
            }
            bool numeric = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
            if (numeric && !cond.hasValue) Error("{} tests '{}' without a value", where, cond.parameter);
            if (!numeric && cond.hasValue) Error("{} gives a value to {} parameter '{}'", where, TypeName(type), cond.parameter);
            // Only equality needs a whole number. An int tested with Equals 2.5 could never match
            // and is reported, whereas Greater 2.5 is meaningful (3 and up) and passes.
            if (type == AnimatorParameterType::Int && cond.hasValue && !cond.valueIsInteger &&
                (cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual))
                Error("{} compares int parameter '{}' with {}", where, cond.parameter, cond.floatValue);
        }
    }

    // Finds the clip by name, in the clip set first and then among the controller's defaults, so a
    // set's clip hides a default of the same name. A missing clip is reported for each state that
    // uses it.
    void Clip(const AnimatorStateDef& s, std::string_view clipName) {
        const AnimationClip* clip = clips ? clips->FindClip(clipName) : nullptr;
        if (!clip) clip = c.FindClip(clipName);
        if (!clip) {
            Error("state '{}' uses a missing clip '{}'", s.name, clipName);
            return;
        }
        // States may share a clip, and its own faults should appear once. The set holds addresses,
        // not names, so a clip counts as checked only if it is the very same object.
        if (!checkedClips.insert(clip).second) return;
        if (!(clip->length > 0)) Error("clip '{}' has length {} (must be above 0)", clip->name, clip->length);
        for (const auto& ev : clip->events) {
            // Both ends are allowed: with length 0.5, events at 0 and 0.5 pass and one at 0.6 is
            // reported. When the length itself is not above 0 the upper limit is skipped, so that
            // fault does not spread to each event.
            if (ev.time < 0 || (clip->length > 0 && ev.time > clip->length))
                Error("clip '{}': event '{}' at {} lies outside the clip (0 to {})", clip->name, ev.functionName, ev.time,
                      clip->length);
            if (!options.checkEvents) continue;
            // With no target classes to ask, the name only has to be registered by some class.
            if (options.eventTargets.empty()) {
                if (!AnimationEvents::IsRegistered(ev.functionName))
                    Error("clip '{}': event '{}' at {} names a method no class registered", clip->name, ev.functionName,
                          ev.time);
                continue;
            }
            bool found = false;
            // One class that has the method is enough; the message lists the targets only when
            // none does.
            for (const auto& target : options.eventTargets)
                if (AnimationEvents::ClassHas(target, ev.functionName)) {
                    found = true;
                    break;
                }
            if (!found) {
                std::string names;
                for (const auto& target : options.eventTargets) names += (names.empty() ? "" : ", ") + target.name;
                Error("clip '{}': event '{}' at {} names a method that {} does not have", clip->name, ev.functionName,
                      ev.time, names);
            }
        }
    }

    // Fills errors in a fixed order: duplicates, default state, any-state transitions, states,
    // then the clip set's overrides.
    void Run() {
        prefix = "controller '" + c.name + "': ";
        std::set<std::string, std::less<>> seen;
        // Each repeat after the first is reported, so a name declared three times gives two
        // messages.
        for (const auto& p : c.parameters)
            if (!seen.insert(p.name).second) Error("parameter '{}' is declared twice", p.name);
        // Parameters and states are separate name spaces: a state may bear the name of a
        // parameter.
        seen.clear();
        for (const auto& s : c.states)
            if (!seen.insert(s.name).second) Error("state '{}' is declared twice", s.name);
        if (!c.defaultState.empty() && c.FindState(c.defaultState) < 0)
            Error("the default state '{}' does not exist", c.defaultState);

        for (size_t i = 0; i < c.anyStateTransitions.size(); ++i)
            Transition(c.anyStateTransitions[i], fmt::format("any-state transition {} (to '{}')", i, c.anyStateTransitions[i].to),
                       true);
        for (const auto& s : c.states) {
            for (size_t i = 0; i < s.transitions.size(); ++i)
                Transition(s.transitions[i], fmt::format("state '{}' transition {} (to '{}')", s.name, i, s.transitions[i].to),
                           false);
            if (s.transitions.empty() && !s.terminal)
                Error("state '{}' has no way out (mark it \"terminal\" if it is meant to be final)", s.name);
            // Zero is accepted; NaN fails the comparison and is reported.
            if (!(s.speed >= 0)) Error("state '{}' has a negative speed", s.name);
            for (const auto& r : s.resetOnEntry)
                if (c.FindParameter(r) < 0) Error("state '{}' resets an unknown parameter '{}'", s.name, r);
            if (options.checkBehaviours)
                for (const auto& b : s.behaviours)
                    if (!StateBehaviourRegistry::Has(b.type))
                        Error("state '{}' names an unknown behaviour '{}'", s.name, b.type);
            // An override that only supplies fields has an empty clip name, and the state's own
            // then stands. The view points into the clip set or the controller, both of which
            // outlive the run. If both names are empty there is no clip to check.
            const ClipSet::StateOverride* ov = clips ? clips->FindState(s.name) : nullptr;
            std::string_view clipName = ov && !ov->clip.empty() ? std::string_view(ov->clip) : std::string_view(s.clip);
            if (!clipName.empty()) Clip(s, clipName);
        }
        // The loop above starts from the controller's states, so an override whose key matches
        // none of them would go unnoticed without this pass.
        if (clips)
            for (const auto& [stateName, ov] : clips->states)
                if (c.FindState(stateName) < 0)
                    Error("clip set '{}' overrides an unknown state '{}'", clips->name, stateName);
    }
};
}  // namespace

std::vector<std::string> AnimatorValidator::Validate(const AnimatorController& controller, const ClipSet* clips,
                                                     const Options& options) {
    Checker checker{controller, clips, options, {}, {}, {}};
    checker.Run();
    // The move is explicit because errors is a member of a local, which a plain return would copy.
    return std::move(checker.errors);
}

}  // namespace engine
