/*
 * Builds an AnimatorController from JSON text and turns the names in it into indices and flags.
 * FromJsonText first lets the direct reader fill a controller from a cursor over the text. If that
 * gives up or throws, it parses the text into a document and fills a second controller through the
 * Parse helpers, whose LoadError carries the place of the fault. Both ways end in Resolve, which
 * needs the lists complete and prepares what Animator relies on to leave out needless transition
 * tests. A change to the accepted format has to be made in both readers, or the same text could
 * load differently.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationFiles.h"

namespace engine {

namespace {
using ControllerResult = ParseResult<std::shared_ptr<AnimatorController>>;

// Parsing helpers throw this with the path of the faulty member.
struct LoadError {
    // The full text, place included, as Fail joins it, for example "states[0].speed: number
    // expected".
    std::string message;
};

// Being noreturn lets ParseType and ParseMode end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw LoadError{where + ": " + what}; }

// The pointer leads into `object` and is good only while that lives unchanged. A member written as
// null is still found, so the readers below refuse it as a wrong type instead of using their
// fallback.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing optional member and one written as "" both come back empty. `required` only asks that
// the member is there, so callers that can't use an empty text test for it themselves.
std::string ReadString(const Json& object, const char* key, const std::string& where, bool required) {
    const Json* v = Member(object, key);
    if (!v) {
        if (required) Fail(where, std::string("'") + key + "' is missing");
        return {};
    }
    if (!v->is_string()) Fail(where + "." + key, "text expected");
    return v->get<std::string>();
}

// The fallback stands in for a missing member only; a member of the wrong type fails. No range is
// checked, so a negative number passes through.
float ReadNumber(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* v = Member(object, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(where + "." + key, "number expected");
    return v->get<float>();
}

bool ReadBool(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* v = Member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(where + "." + key, "true or false expected");
    return v->get<bool>();
}

// Words are matched exactly, case included. `where` is the place of the parameter itself; ".type"
// is added here for the message.
AnimatorParameterType ParseType(const std::string& t, const std::string& where) {
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    Fail(where + ".type", "unknown parameter type '" + t + "' (int, float, bool or trigger)");
}

// Only the word is checked. Whether the mode suits the type of the parameter it tests is not
// looked at while parsing.
AnimatorConditionMode ParseMode(const std::string& m, const std::string& where) {
    if (m == "Equals") return AnimatorConditionMode::Equals;
    if (m == "NotEqual") return AnimatorConditionMode::NotEqual;
    if (m == "Greater") return AnimatorConditionMode::Greater;
    if (m == "Less") return AnimatorConditionMode::Less;
    if (m == "True") return AnimatorConditionMode::True;
    if (m == "False") return AnimatorConditionMode::False;
    Fail(where + ".op", "unknown condition '" + m + "' (Equals, NotEqual, Greater, Less, True or False)");
}

// The type is read before the default because it decides which kind of value the default may be.
// Without a default, the initial values of AnimatorParameter stay.
AnimatorParameter ParseParameter(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a parameter must be an object");
    AnimatorParameter p;
    p.name = ReadString(j, "name", where, true);
    if (p.name.empty()) Fail(where + ".name", "empty name");
    p.type = ParseType(ReadString(j, "type", where, true), where);
    const Json* d = Member(j, "default");
    if (d) {
        switch (p.type) {
            case AnimatorParameterType::Int:
                // A number written as 1.0 is refused here, since the document holds it as floating
                // point; a float parameter takes both 1 and 1.0.
                if (!d->is_number_integer()) Fail(where + ".default", "integer expected");
                p.defaultInt = d->get<int>();
                break;
            case AnimatorParameterType::Float:
                if (!d->is_number()) Fail(where + ".default", "number expected");
                p.defaultFloat = d->get<float>();
                break;
            case AnimatorParameterType::Bool:
            // A trigger's default is kept as a bool, the way Animator stores its value.
            case AnimatorParameterType::Trigger:
                if (!d->is_boolean()) Fail(where + ".default", "true or false expected");
                p.defaultBool = d->get<bool>();
                break;
        }
    }
    return p;
}

// The parameter is kept by name; Resolve looks up its index once all parameters are there. A name
// that matches none does not fail the load.
AnimatorCondition ParseCondition(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a condition must be an object");
    AnimatorCondition c;
    c.parameter = ReadString(j, "param", where, true);
    c.mode = ParseMode(ReadString(j, "op", where, true), where);
    if (const Json* v = Member(j, "value")) {
        if (!v->is_number()) Fail(where + ".value", "number expected");
        // Tells a condition without a value from one that compares with 0.
        c.hasValue = true;
        // Read as a double so that whole numbers stay exact: 16777217 gives that intValue, while
        // floatValue rounds to 16777216.
        double d = v->get<double>();
        c.floatValue = static_cast<float>(d);
        // 2 and 2.0 both count as integers, 2.5 does not and leaves intValue 0. The size limit
        // keeps the cast to int within range; the largest magnitude accepted is 2147483646.
        c.valueIsInteger = std::floor(d) == d && std::fabs(d) < 2147483647.0;
        c.intValue = c.valueIsInteger ? static_cast<int>(d) : 0;
    }
    return c;
}

// The target stays a name until Resolve. `fromAnyState` only decides whether canTransitionToSelf
// may appear.
AnimatorTransition ParseTransition(const Json& j, const std::string& where, bool fromAnyState) {
    if (!j.is_object()) Fail(where, "a transition must be an object");
    AnimatorTransition t;
    t.to = ReadString(j, "to", where, true);
    if (const Json* c = Member(j, "conditions")) {
        if (!c->is_array()) Fail(where + ".conditions", "array expected");
        for (size_t i = 0; i < c->size(); ++i)
            t.conditions.push_back(ParseCondition((*c)[i], where + ".conditions[" + std::to_string(i) + "]"));
    }
    // A null exitTime means the same as none: hasExitTime stays unset. An exit time of 0 does
    // count as one, which is why the flag exists beside the number.
    if (const Json* e = Member(j, "exitTime"); e && !e->is_null()) {
        if (!e->is_number()) Fail(where + ".exitTime", "number or null expected");
        t.hasExitTime = true;
        t.exitTime = e->get<float>();
    }
    if (Member(j, "canTransitionToSelf")) {
        // On a state's own transition the mere presence of the member is an error, even with the
        // value false.
        if (!fromAnyState) Fail(where + ".canTransitionToSelf", "only transitions from any state have it");
        t.canTransitionToSelf = ReadBool(j, "canTransitionToSelf", where, false);
    }
    return t;
}

// List order is kept, since transitions are tried in priority order. The index goes into the
// place, so the second transition of the first state is reported as "states[0].transitions[1]".
std::vector<AnimatorTransition> ParseTransitions(const Json& j, const std::string& where, bool fromAnyState) {
    if (!j.is_array()) Fail(where, "array expected");
    std::vector<AnimatorTransition> out;
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(ParseTransition(j[i], where + "[" + std::to_string(i) + "]", fromAnyState));
    return out;
}

// The short form "X" gives the same result as {"type": "X"}: a type name and untouched fields. The
// type name is not looked up here.
AnimatorBehaviourDef ParseBehaviour(const Json& j, const std::string& where) {
    AnimatorBehaviourDef b;
    if (j.is_string()) {
        b.type = j.get<std::string>();
    } else if (j.is_object()) {
        b.type = ReadString(j, "type", where, true);
        if (const Json* f = Member(j, "fields")) {
            if (!f->is_object()) Fail(where + ".fields", "object expected");
            b.fields = BehaviourFields(*f);
        }
    } else {
        Fail(where, "a behaviour is a name or {\"type\": ..., \"fields\": {...}}");
    }
    if (b.type.empty()) Fail(where, "empty behaviour name");
    return b;
}

// Only the name is required. A state without a clip keeps an empty clip name, speed defaults to 1
// and terminal to false.
AnimatorStateDef ParseState(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a state must be an object");
    AnimatorStateDef s;
    s.name = ReadString(j, "name", where, true);
    if (s.name.empty()) Fail(where + ".name", "empty name");
    s.clip = ReadString(j, "clip", where, false);
    s.speed = ReadNumber(j, "speed", where, 1);
    s.terminal = ReadBool(j, "terminal", where, false);
    if (const Json* b = Member(j, "behaviours")) {
        if (!b->is_array()) Fail(where + ".behaviours", "array expected");
        for (size_t i = 0; i < b->size(); ++i)
            s.behaviours.push_back(ParseBehaviour((*b)[i], where + ".behaviours[" + std::to_string(i) + "]"));
    }
    if (const Json* r = Member(j, "resetOnEntry")) {
        if (!r->is_array()) Fail(where + ".resetOnEntry", "array of parameter names expected");
        for (size_t i = 0; i < r->size(); ++i) {
            if (!(*r)[i].is_string()) Fail(where + ".resetOnEntry[" + std::to_string(i) + "]", "text expected");
            // Names only; Resolve fills resetIndices from them, in the same order.
            s.resetOnEntry.push_back((*r)[i].get<std::string>());
        }
    }
    if (const Json* t = Member(j, "transitions")) s.transitions = ParseTransitions(*t, where + ".transitions", false);
    return s;
}

// The controller read straight from the text, with no document. Gives up
// (false) at anything the document path might refuse or resolve its own way:
// a fault, a wrong type, an unknown word, a missing or repeated member. That
// path then reads the text again and words the message. The checks that
// throw LoadError are shared with it; their messages are dropped here.
namespace direct {

// Handed to the shared helpers as the place, since their messages are not used on this path.
const std::string kNoWhere;

// nlohmann's get<float>, get<double> and get<int> of a number as the
// document holds it.
template <class T>
T NumberAs(const JsonNumber& n) {
    // Each kind is converted straight from its own member. Taking a large integer through a double
    // first could round it twice on the way to a float.
    return n.kind == JsonNumber::Unsigned ? static_cast<T>(n.u)
         : n.kind == JsonNumber::Integer  ? static_cast<T>(n.i)
                                          : static_cast<T>(n.d);
}

// The Peek test turns a value of another type into a plain false, which sends the whole text to
// the document path.
bool String(JsonCursor& in, std::string& out) { return in.Peek() == '"' && in.ReadString(out); }

bool Number(JsonCursor& in, JsonNumber& out) {
    const char c = in.Peek();
    return (c == '-' || (c >= '0' && c <= '9')) && in.ReadNumber(out);
}

bool Bool(JsonCursor& in, bool& out) {
    const char c = in.Peek();
    // Only true and false begin with these letters in JSON, so null, numbers and texts never reach
    // get<bool>, which throws on another type.
    if (c != 't' && c != 'f') return false;
    Json value;
    if (!in.ReadScalar(value)) return false;
    out = value.get<bool>();
    return true;
}

// `read` fills a default-made item, which is appended only when it succeeds. On false, `out` may
// already hold earlier items; that does no harm as long as the caller drops the whole controller.
template <class T, class ReadItem>
bool Array(JsonCursor& in, std::vector<T>& out, ReadItem&& read) {
    if (in.Peek() != '[' || !in.Open('[')) return false;
    for (bool first = true; in.More(first, ']');) {
        T item{};
        if (!read(item)) return false;
        out.push_back(std::move(item));
    }
    // The loop can end at the closing bracket or at a fault, so its end alone doesn't mean
    // success.
    return in.Ok();
}

// Members may come in any order, so the type and the default are only collected while the record
// is read and are combined after it.
bool Parameter(JsonCursor& in, AnimatorParameter& p) {
    static constexpr std::string_view names[] = {"name", "type", "default"};
    std::string type;
    bool hasType = false;
    Json d;  // a scalar: no allocation
    bool hasDefault = false;
    // The callback gets the position of the member in `names`, so the tests on `at` must follow
    // that order. The assignments in the returns are meant: they note that the member was read and
    // pass on the result.
    if (in.Peek() != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            if (at == 0) return String(in, p.name);
            if (at == 1) return hasType = String(in, type);
            return hasDefault = in.ReadScalar(d);
        }))
        return false;
    if (p.name.empty() || !hasType) return false;
    // An unknown word throws LoadError, which leaves the direct reader altogether and is caught in
    // FromJsonText.
    p.type = ParseType(type, kNoWhere);
    if (!hasDefault) return true;
    // The same type rules as ParseParameter. With {"default": 3, "type": "int"} the 3 waits in `d`
    // until the type is known here.
    switch (p.type) {
        case AnimatorParameterType::Int:
            if (!d.is_number_integer()) return false;
            p.defaultInt = d.get<int>();
            return true;
        case AnimatorParameterType::Float:
            if (!d.is_number()) return false;
            p.defaultFloat = d.get<float>();
            return true;
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            if (!d.is_boolean()) return false;
            p.defaultBool = d.get<bool>();
            return true;
    }
    return false;
}

// Must give the same fields as ParseCondition for the same text. "value" is optional; "param" and
// "op" are not.
bool Condition(JsonCursor& in, AnimatorCondition& c) {
    static constexpr std::string_view names[] = {"param", "op", "value"};
    bool hasParam = false, hasMode = false;
    std::string mode;
    if (in.Peek() != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            if (at == 0) return hasParam = String(in, c.parameter);
            if (at == 1) return hasMode = String(in, mode);
            JsonNumber n;
            if (!Number(in, n)) return false;
            c.hasValue = true;
            const double d = NumberAs<double>(n);
            c.floatValue = static_cast<float>(d);
            // The same test and limit as in ParseCondition; if the two drifted apart, a condition
            // would depend on which reader took the text.
            c.valueIsInteger = std::floor(d) == d && std::fabs(d) < 2147483647.0;
            c.intValue = c.valueIsInteger ? static_cast<int>(d) : 0;
            return true;
        }))
        return false;
    if (!hasParam || !hasMode) return false;
    c.mode = ParseMode(mode, kNoWhere);
    return true;
}

bool Transition(JsonCursor& in, AnimatorTransition& t, bool fromAnyState) {
    static constexpr std::string_view names[] = {"to", "conditions", "exitTime", "canTransitionToSelf"};
    bool hasTo = false;
    if (in.Peek() != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            if (at == 0) return hasTo = String(in, t.to);
            if (at == 1) return Array(in, t.conditions, [&](AnimatorCondition& c) { return Condition(in, c); });
            if (at == 2) {
                // Null is read past and leaves hasExitTime unset, just like a missing member.
                if (in.Peek() == 'n') {
                    Json null;
                    return in.ReadScalar(null) && null.is_null();
                }
                JsonNumber n;
                if (!Number(in, n)) return false;
                t.hasExitTime = true;
                t.exitTime = NumberAs<float>(n);
                return true;
            }
            // On a state's own transition this gives up without reading the value, so that the
            // document path reports the misplaced member.
            return fromAnyState && Bool(in, t.canTransitionToSelf);
        }))
        return false;
    return hasTo;
}

bool Transitions(JsonCursor& in, std::vector<AnimatorTransition>& out, bool fromAnyState) {
    return Array(in, out, [&](AnimatorTransition& t) { return Transition(in, t, fromAnyState); });
}

// Takes the same two forms as ParseBehaviour. An object without a type leaves b.type empty and is
// refused by the last test.
bool Behaviour(JsonCursor& in, AnimatorBehaviourDef& b) {
    static constexpr std::string_view names[] = {"type", "fields"};
    const char c = in.Peek();
    if (c == '"') return in.ReadString(b.type) && !b.type.empty();
    if (c != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            if (at == 0) return String(in, b.type);
            Json fields;
            // The fields have no fixed layout, so this part is still built as a Json tree and then
            // moved into BehaviourFields.
            if (in.Peek() != '{' || !in.ReadTree(fields)) return false;
            b.fields = BehaviourFields(std::move(fields));
            return true;
        }))
        return false;
    return !b.type.empty();
}

bool State(JsonCursor& in, AnimatorStateDef& s) {
    static constexpr std::string_view names[] = {"name",         "clip",         "speed",      "terminal",
                                                 "behaviours",   "resetOnEntry", "transitions"};
    if (in.Peek() != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            // The case numbers are positions in `names`; 6, the transitions, falls to the default.
            // A new name has to be added in both places.
            switch (at) {
                case 0: return String(in, s.name);
                case 1: return String(in, s.clip);
                case 2: {
                    JsonNumber n;
                    if (!Number(in, n)) return false;
                    s.speed = NumberAs<float>(n);
                    return true;
                }
                case 3: return Bool(in, s.terminal);
                case 4: return Array(in, s.behaviours, [&](AnimatorBehaviourDef& b) { return Behaviour(in, b); });
                case 5: return Array(in, s.resetOnEntry, [&](std::string& r) { return String(in, r); });
                default: return Transitions(in, s.transitions, false);
            }
        }))
        return false;
    // No separate flag is needed: a missing name and an empty one are both refused.
    return !s.name.empty();
}

// Clip names are free keys, so the members are walked by hand instead of being matched against a
// list of names.
bool Clips(JsonCursor& in, std::map<std::string, AnimationClip, std::less<>>& clips) {
    if (in.Peek() != '{' || !in.Open('{')) return false;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        // The map needs a key of its own, and FromJson uses it before emplace moves it away.
        std::string key(name);
        Json value;
        if (!in.ReadTree(value)) return false;
        auto clip = AnimationClip::FromJson(value, key, kNoWhere);
        // emplace inserts nothing when the name is already there. A repeated clip therefore gives
        // up here and leaves the choice to the document path.
        if (!clip || !clips.emplace(std::move(key), std::move(clip).Value()).second) return false;
    }
    return in.Ok();
}

bool Controller(std::string_view text, AnimatorController& c) {
    static constexpr std::string_view names[] = {"name",     "parameters",   "states",
                                                 "anyState", "defaultState", "clips"};
    JsonCursor in(text);
    if (in.Peek() != '{' || !ReadJsonRecord(in, names, [&](std::size_t at) {
            switch (at) {
                case 0: return String(in, c.name);
                case 1: return Array(in, c.parameters, [&](AnimatorParameter& p) { return Parameter(in, p); });
                case 2: return Array(in, c.states, [&](AnimatorStateDef& s) { return State(in, s); });
                case 3: return Transitions(in, c.anyStateTransitions, true);
                case 4: return String(in, c.defaultState);
                default: return Clips(in, c.clips);
            }
        }))
        return false;
    // Requires at least one state, as the document path does, and nothing more after the closing
    // brace.
    return !c.states.empty() && in.AtEnd();
}

}  // namespace direct
}  // namespace

// Needs all parameters, states and transitions in place, and must run again after any of them
// changes, since indices are positions in those lists. It resets its flags and lists before
// filling them, so a repeated call adds nothing twice. Names that match nothing become -1 and are
// skipped when the flags are set.
void AnimatorController::Resolve() {
    auto resolveTransition = [this](AnimatorTransition& t) {
        t.target = FindState(t.to);
        for (auto& c : t.conditions) c.parameterIndex = FindParameter(c.parameter);
    };
    for (auto& p : parameters) p.readByAnyState = false;
    const auto spanOf = [](const std::vector<AnimatorTransition>& list) {
        ExitTimeSpan span;
        // Marks whether an exit time was seen, so that the span's initial values don't enter the
        // minimum and maximum. Exit times 0.9, none and 0.5 give first 0.5 and last 0.9.
        bool any = false;
        for (const auto& t : list) {
            if (!t.hasExitTime) continue;
            span.first = any ? std::min(span.first, t.exitTime) : t.exitTime;
            span.last = any ? std::max(span.last, t.exitTime) : t.exitTime;
            any = true;
        }
        return span;
    };
    // The any-state transitions go first because the loop over the states below reads the
    // readByAnyState flags set here.
    anyStateExitTime_ = false;
    anyStateExitTimes_ = spanOf(anyStateTransitions);
    for (auto& t : anyStateTransitions) {
        resolveTransition(t);
        anyStateExitTime_ = anyStateExitTime_ || t.hasExitTime;
        for (const auto& c : t.conditions)
            if (c.parameterIndex >= 0) parameters[c.parameterIndex].readByAnyState = true;
    }
    for (auto& s : states) {
        // Collects one mask of the parameters this state's transitions test. Animator notes
        // changes with the same ParameterBit, so comparing the two tells whether a new test can
        // matter.
        s.transitionReads = 0;
        s.hasExitTimeTransition = false;
        s.exitTimes = spanOf(s.transitions);
        for (auto& t : s.transitions) {
            resolveTransition(t);
            s.hasExitTimeTransition = s.hasExitTimeTransition || t.hasExitTime;
            for (const auto& c : t.conditions)
                if (c.parameterIndex >= 0) s.transitionReads |= ParameterBit(c.parameterIndex);
        }
        s.resetIndices.clear();
        s.entryResetWakesAnyState = false;
        for (auto& r : s.resetOnEntry) {
            // An unknown name is kept as -1, so resetIndices stays in step with resetOnEntry;
            // whoever uses an index must test it first.
            s.resetIndices.push_back(FindParameter(r));
            if (s.resetIndices.back() >= 0 && parameters[s.resetIndices.back()].readByAnyState)
                s.entryResetWakesAnyState = true;
        }
        s.leavingWakesAnyState = false;
    }
    // Runs after the loop over the states, which clears this flag. A transition that may not go to
    // the state it is in can become usable once that state is left; with canTransitionToSelf,
    // leaving makes no such difference, so the target is not marked.
    for (const auto& t : anyStateTransitions)
        if (t.target >= 0 && !t.canTransitionToSelf) states[t.target].leavingWakesAnyState = true;
    // Without a defaultState the first state is used, or -1 if there are none. A name that matches
    // no state also gives -1 and does not fail the load.
    defaultIndex_ = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
}

// A linear search: the first of several equal names wins and -1 means not found. Resolve stores
// the results, so the cost is paid once per name there.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// The same rule as FindParameter: a later state with a repeated name can't be reached by name.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the `clips` map and is good only while the controller lives and keeps
// that entry.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : &it->second;
}

// Returns a resolved controller or a failure with a message. Faults of the format don't leave it
// as exceptions; others, such as running out of memory, do.
ControllerResult AnimatorController::FromJsonText(std::string_view text) {
    try {
        auto c = std::make_shared<AnimatorController>();
        if (direct::Controller(text, *c)) {
            c->Resolve();
            return ControllerResult(std::shared_ptr<AnimatorController>(std::move(c)));
        }
    } catch (const LoadError&) {
    } catch (const nlohmann::json::exception&) {
    }
    auto parsed = ParseJson(text);
    if (!parsed) return ControllerResult::Failure("controller: " + parsed.Error());
    const Json& j = parsed.Value();
    try {
        if (!j.is_object()) Fail("controller", "an object expected");
        // A fresh object, so nothing the direct attempt had read can be left in it.
        auto c = std::make_shared<AnimatorController>();
        c->name = ReadString(j, "name", "controller", false);
        if (const Json* p = Member(j, "parameters")) {
            if (!p->is_array()) Fail("parameters", "array expected");
            for (size_t i = 0; i < p->size(); ++i)
                c->parameters.push_back(ParseParameter((*p)[i], "parameters[" + std::to_string(i) + "]"));
        }
        const Json* st = Member(j, "states");
        // At least one state is demanded; parameters, any-state transitions and clips may all be
        // left out.
        if (!st || !st->is_array() || st->empty()) Fail("states", "a non-empty array of states expected");
        for (size_t i = 0; i < st->size(); ++i)
            c->states.push_back(ParseState((*st)[i], "states[" + std::to_string(i) + "]"));
        if (const Json* a = Member(j, "anyState")) c->anyStateTransitions = ParseTransitions(*a, "anyState", true);
        c->defaultState = ReadString(j, "defaultState", "controller", false);
        if (const Json* cl = Member(j, "clips")) {
            if (!cl->is_object()) Fail("clips", "object expected");
            for (auto it = cl->begin(); it != cl->end(); ++it) {
                auto clip = AnimationClip::FromJson(it.value(), it.key(), "clips." + it.key());
                // The clip's error is passed on as it stands; its place was already given to
                // FromJson.
                if (!clip) throw LoadError{clip.Error()};
                c->clips.emplace(it.key(), std::move(clip).Value());
            }
        }
        // Last, when all lists are filled: transitions may name states that come later in the
        // text.
        c->Resolve();
        return ControllerResult(std::shared_ptr<AnimatorController>(std::move(c)));
    } catch (const LoadError& e) {
        // The place follows the prefix, for example "controller states[0].transitions[1]: 'to' is
        // missing".
        return ControllerResult::Failure("controller " + e.message);
    } catch (const nlohmann::json::exception& e) {
        // Catches what the library itself throws during reading, which carries no place of ours.
        return ControllerResult::Failure(std::string("controller: ") + e.what());
    }
}

// Adds the path in front of either kind of failure, so a caller loading many files can tell which
// one it was.
ControllerResult AnimatorController::LoadFile(const std::filesystem::path& path) {
    std::string text;
    if (!detail::ReadAnimationFile(path, text)) return ControllerResult::Failure(path.string() + ": cannot be read");
    auto r = FromJsonText(text);
    if (!r) return ControllerResult::Failure(path.string() + ": " + r.Error());
    return r;
}

}  // namespace engine
