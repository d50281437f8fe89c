/*
 * Plays the states of an AnimatorController on one component: it keeps parameter values, the
 * current state and its time, and calls state behaviours and clip events. Build turns the shared
 * controller and clip set into per-object runtime data, the setters write parameters, and Play
 * leaves a request. Tick then does the work in a fixed order: enter a requested or default state,
 * follow transitions, run update behaviours, advance time, fire events. Callbacks may destroy the
 * animator or replace its controller, so after each one the code compares a life token and
 * generation_ before touching members again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
std::string_view OwnerName(const Component& c) { return c.gameObject().name(); }
}  // namespace

// Only the configuration is copied. Build gives the copy default parameter values and no current
// state, so it starts from the beginning instead of joining the other's progress.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      updateMode_(other.updateMode_),
      speed_(other.speed_),
      clips_(other.clips_) {
    Build();
}

Animator::~Animator() { Unregister(); }

std::unique_ptr<Component> Animator::Clone() const { return std::make_unique<Animator>(*this); }

void Animator::Awake() {
    // A repeated Awake must not add the same pointer to the system twice.
    if (system_) return;
    system_ = &Runtime::Current().Get<AnimatorSystem>();
    system_->Add(this);
}

void Animator::OnDestroy() { Unregister(); }

// Reached from both OnDestroy and the destructor; clearing system_ turns the second call into a
// no-op.
void Animator::Unregister() {
    if (!system_) return;
    system_->Remove(this);
    system_ = nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller, std::shared_ptr<const ClipSet> clips) {
    // During an update a behaviour of the old states may be on the call stack, and an event may
    // still point into an old clip. Moving the old controller, clips and states into retired_
    // keeps them alive until Tick ends; outside an update they can go at once.
    if (updating_) retired_.push_back(Retired{std::move(controller_), std::move(clips_), std::move(states_)});
    controller_ = std::move(controller);
    clips_ = std::move(clips);
    // Tells a running Enter, FireDueEvents or Tick that its references and indices belong to the
    // previous controller, so it must stop.
    ++generation_;
    Build();
    WakeWatcher();
}

// Starts over from controller_ and clips_: all progress and parameter values are dropped. Without
// a controller the lists stay empty, which Tick and the lookups check for.
void Animator::Build() {
    states_.clear();
    values_.clear();
    kinds_.clear();
    enteredStamp_.clear();
    current_ = -1;
    pendingPlay_ = -1;
    stateTime_ = 0;
    cycleStart_ = 0;
    eventCursor_ = 0;
    anyStateSettled_ = false;
    stateSettled_ = false;
    NoteValuesChanged();
    if (!controller_) return;
    // One value per parameter in the controller's order, so a parameter index is valid in values_,
    // kinds_ and controller_->parameters alike.
    for (const auto& p : controller_->parameters) {
        Value v;
        v.i = p.defaultInt;
        v.f = p.defaultFloat;
        v.b = p.defaultBool;
        values_.push_back(v);
        // The type becomes a single bit, so one mask test can accept several types: an enumerator
        // of 2 gives 1 << 2 = 4. kReadByAnyState is added for parameters that any-state
        // transitions read.
        kinds_.push_back(static_cast<uint8_t>((1u << static_cast<int>(p.type)) | (p.readByAnyState ? kReadByAnyState : 0)));
    }
    states_.resize(controller_->states.size());
    enteredStamp_.assign(controller_->states.size(), 0);
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        const AnimatorStateDef& def = controller_->states[i];
        StateRuntime& st = states_[i];
        const ClipSet::StateOverride* ov = clips_ ? clips_->FindState(def.name) : nullptr;
        // A non-empty clip name in the override wins over the state's own. The name is then looked
        // up in the clip set first and in the controller second, so a set can replace a clip
        // without renaming it.
        std::string_view clipName = ov && !ov->clip.empty() ? std::string_view(ov->clip) : std::string_view(def.clip);
        if (!clipName.empty()) {
            st.clip = clips_ ? clips_->FindClip(clipName) : nullptr;
            if (!st.clip) st.clip = controller_->FindClip(clipName);
            if (!st.clip)
                Log::Warn("animator '{}': state '{}' has no clip '{}'", controller_->name, def.name, clipName);
        }
        // Length is a divisor throughout this code, so a missing clip or a length that is not
        // positive counts as 1 second.
        st.length = st.clip && st.clip->length > 0 ? st.clip->length : 1.0f;
        st.loop = st.clip && st.clip->loop;
        st.info.name = def.name;
        if (st.clip) st.info.clipName = st.clip->name;
        st.info.stateIndex = static_cast<int>(i);
        st.info.length = st.length;
        st.info.speed = def.speed;
        st.info.loop = st.loop;
        for (const auto& b : def.behaviours) {
            // The override is merged into a local copy because the controller is const and shared
            // with other animators.
            BehaviourFields fields = b.fields;
            if (ov) fields.Merge(ov->fields);
            auto behaviour = StateBehaviourRegistry::Create(b.type, fields);
            if (!behaviour) {
                Log::Error("animator '{}': state '{}' names an unknown behaviour '{}'", controller_->name, def.name, b.type);
                continue;
            }
            st.behaviours.push_back(std::move(behaviour));
            // Lets Tick skip states without behaviours; Tick clears it again once no behaviour of
            // the state needs updates.
            st.updates = true;
        }
    }
}

// ------------------------------------------------------------ parameters

int Animator::Param(std::string_view name, const char* op) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    // Getters and setters may run every frame, so each name is reported once. TypeFits uses the
    // same list, so a name already reported there is not reported here either.
    if (index < 0 && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warn("animator on '{}': no parameter '{}' ({})", OwnerName(*this), name, op);
    }
    return index;
}

namespace {
bool IsBoolLike(AnimatorParameterType t) { return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger; }
}  // namespace

int Animator::Param(AnimatorParameterId id, const char* op) const {
    if (id.index < 0) return -1;  // ParameterId warned of the name
    // An index means something only in the controller it was looked up in. After SetController old
    // ids are refused here, even if their index would be in range.
    if (id.controller == controller_.get() && id.index < static_cast<int>(values_.size())) return id.index;
    if (!warnedForeignId_) {
        warnedForeignId_ = true;
        Log::Warn("animator on '{}': a parameter id of another controller ({})", OwnerName(*this), op);
    }
    return -1;
}

bool Animator::TypeFits(int index, AnimatorParameterType type, const char* op) const {
    const AnimatorParameter& p = controller_->parameters[index];
    // Bool and Trigger share Value::b and are interchangeable here, so SetBool works on a trigger.
    // Int and Float must match exactly; there is no conversion. The index must already be valid.
    if (IsBoolLike(type) ? IsBoolLike(p.type) : p.type == type) return true;
    if (std::find(warned_.begin(), warned_.end(), p.name) == warned_.end()) {
        warned_.push_back(p.name);
        Log::Warn("animator on '{}': parameter '{}' has another type ({})", OwnerName(*this), p.name, op);
    }
    return false;
}

template <class T>
void Animator::Write(int index, AnimatorParameterType type, T Value::*field, T value, const char* op) {
    // A bad index or type drops the write and leaves the stored value as it was.
    if (index >= 0 && TypeFits(index, type, op)) Store(index, field, value);
}

template <class T> T Animator::Read(int index, AnimatorParameterType type, T Value::*field, const char* op) const {
    // A bad index or type reads as T{}, that is 0 or false, which a caller can't tell from a
    // stored 0 or false.
    return index >= 0 && TypeFits(index, type, op) ? values_[index].*field : T{};
}

void Animator::SetInteger(std::string_view name, int value) {
    Write(Param(name, "SetInteger"), AnimatorParameterType::Int, &Value::i, value, "SetInteger");
}
int Animator::GetInteger(std::string_view name) const {
    return Read(Param(name, "GetInteger"), AnimatorParameterType::Int, &Value::i, "GetInteger");
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(Param(name, "SetFloat"), AnimatorParameterType::Float, &Value::f, value, "SetFloat");
}
float Animator::GetFloat(std::string_view name) const {
    return Read(Param(name, "GetFloat"), AnimatorParameterType::Float, &Value::f, "GetFloat");
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(Param(name, "SetBool"), AnimatorParameterType::Bool, &Value::b, value, "SetBool");
}
bool Animator::GetBool(std::string_view name) const {
    return Read(Param(name, "GetBool"), AnimatorParameterType::Bool, &Value::b, "GetBool");
}
void Animator::SetTrigger(std::string_view name) {
    // The flag stays set over updates until a transition that tests it is taken, a state entry
    // resets it, or it is reset by a call.
    Write(Param(name, "SetTrigger"), AnimatorParameterType::Trigger, &Value::b, true, "SetTrigger");
}
void Animator::ResetTrigger(std::string_view name) {
    Write(Param(name, "ResetTrigger"), AnimatorParameterType::Trigger, &Value::b, false, "ResetTrigger");
}

AnimatorParameterId Animator::ParameterId(std::string_view name) const {
    // Stores the controller along with the index so that Param can recognise a foreign id. An
    // unknown name gives index -1, which later calls ignore silently.
    return AnimatorParameterId{controller_.get(), Param(name, "ParameterId")};
}
void Animator::SetIntegerChecked(AnimatorParameterId id, int value) {
    Write(Param(id, "SetInteger"), AnimatorParameterType::Int, &Value::i, value, "SetInteger");
}
int Animator::GetIntegerChecked(AnimatorParameterId id) const {
    return Read(Param(id, "GetInteger"), AnimatorParameterType::Int, &Value::i, "GetInteger");
}
void Animator::SetFloatChecked(AnimatorParameterId id, float value) {
    Write(Param(id, "SetFloat"), AnimatorParameterType::Float, &Value::f, value, "SetFloat");
}
float Animator::GetFloatChecked(AnimatorParameterId id) const {
    return Read(Param(id, "GetFloat"), AnimatorParameterType::Float, &Value::f, "GetFloat");
}
void Animator::SetBoolChecked(AnimatorParameterId id, bool value) {
    Write(Param(id, "SetBool"), AnimatorParameterType::Bool, &Value::b, value, "SetBool");
}
bool Animator::GetBoolChecked(AnimatorParameterId id) const {
    return Read(Param(id, "GetBool"), AnimatorParameterType::Bool, &Value::b, "GetBool");
}

bool Animator::HasParameter(std::string_view name) const {
    // Unlike the getters this asks the controller directly, so probing for a missing name logs
    // nothing.
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ------------------------------------------------------------ states

bool Animator::Play(std::string_view state, float normalizedTime) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warn("animator on '{}': no state '{}' to play", OwnerName(*this), state);
        return false;
    }
    // Only a request: the next Tick enters the state, and a later Play before that replaces it.
    // Changing current_ here would pull the state away from under a callback that Tick or
    // FireDueEvents is running.
    pendingPlay_ = index;
    pendingPlayTime_ = normalizedTime;
    return true;
}

AnimatorStateInfo Animator::InfoOf(int state) const {
    if (!controller_ || state < 0 || state >= static_cast<int>(states_.size())) return AnimatorStateInfo{};
    const StateRuntime& st = states_[state];
    AnimatorStateInfo info = st.info;
    // The time is not wrapped for loops: 5 seconds into a clip of length 2 gives 2.5, the middle
    // of the third pass. States other than the current one report 0.
    info.normalizedTime = state == current_ ? static_cast<float>(stateTime_ / st.length) : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return InfoOf(current_); }

std::string_view Animator::currentStateName() const {
    return controller_ && current_ >= 0 ? std::string_view(controller_->states[current_].name) : std::string_view();
}

float Animator::normalizedTime() const {
    return current_ >= 0 ? static_cast<float>(stateTime_ / states_[current_].length) : 0.0f;
}

// ------------------------------------------------------------ update

bool Animator::Running() const { return enabled() && gameObject().activeInHierarchy(); }

bool Animator::Check(const AnimatorCondition& c) const {
    // A condition without a resolved parameter fails, and with it the whole transition.
    if (c.parameterIndex < 0) return false;
    const Value& v = values_[c.parameterIndex];
    switch (controller_->parameters[c.parameterIndex].type) {
        case AnimatorParameterType::Int:
            switch (c.mode) {
                // An integer can't equal a fractional value, so with valueIsInteger false Equals
                // fails and NotEqual holds whatever the parameter is.
                case AnimatorConditionMode::Equals: return c.valueIsInteger && v.i == c.intValue;
                case AnimatorConditionMode::NotEqual: return !(c.valueIsInteger && v.i == c.intValue);
                // A double holds every 32-bit int exactly, while a float would turn 16777217 into
                // 16777216 and could misjudge the comparison.
                case AnimatorConditionMode::Greater: return static_cast<double>(v.i) > c.floatValue;
                case AnimatorConditionMode::Less: return static_cast<double>(v.i) < c.floatValue;
                default: return false;
            }
        case AnimatorParameterType::Float:
            switch (c.mode) {
                case AnimatorConditionMode::Greater: return v.f > c.floatValue;
                case AnimatorConditionMode::Less: return v.f < c.floatValue;
                default: return false;
            }
        case AnimatorParameterType::Bool:
            if (c.mode == AnimatorConditionMode::True) return v.b;
            if (c.mode == AnimatorConditionMode::False) return !v.b;
            return false;
        // Only tests the flag. Clearing it is left to Tick, once the transition is really taken,
        // so a transition that fails on another condition doesn't use the trigger up.
        case AnimatorParameterType::Trigger: return c.mode == AnimatorConditionMode::True && v.b;
    }
    return false;
}

bool Animator::Usable(const AnimatorTransition& t, bool fromAnyState) const {
    if (t.target < 0 || t.target >= static_cast<int>(states_.size())) return false;
    if (fromAnyState && t.target == current_ && !t.canTransitionToSelf) return false;
    // With exit time 0.75 and length 2 the transition opens at 1.5 seconds. The time keeps growing
    // past the length, so an exit time above 1 waits for later loops. Needs a current state.
    if (t.hasExitTime && stateTime_ / states_[current_].length < t.exitTime) return false;
    for (const auto& c : t.conditions)
        if (!Check(c)) return false;
    // Conditions are joined by "and"; a transition with none is usable as soon as the checks above
    // pass.
    return true;
}

// FindTransition would test no transition (and so change nothing and find
// none): both lists settled, no parameter the state's transitions read
// changed, no exit time reached that was not already tested past its latest.
// Inline, most updates: no call.
inline bool Animator::NothingToTest() const {
    // An unsettled list still needs a full test. Settled means that its transitions without an
    // exit time were tested and failed, and nothing they depend on has changed since.
    if (!anyStateSettled_ || !stateSettled_) return false;
    const AnimatorStateDef& state = controller_->states[current_];
    if ((changedParameters_ & state.transitionReads) != 0) return false;
    const bool anyWaits = controller_->anyStateHasExitTime() && !anyStateExitsPassed_;
    const bool stateWaits = state.hasExitTimeTransition && !stateExitsPassed_;
    if (!anyWaits && !stateWaits) return true;
    const double ratio = stateTime_ / states_[current_].length;  // as FindTransition has it
    // With a first exit time of 0.5 and a progress of 0.3 a waiting list can be left alone; from
    // 0.5 on it must be tested.
    return !(anyWaits && !(ratio < controller_->anyStateExitTimes().first)) &&
           !(stateWaits && !(ratio < state.exitTimes.first));
}

const AnimatorTransition* Animator::FindTransition() {
    // The state's progress as Usable compares it with an exit time. The
    // skips below test it the same way (ratio < exit time fails), so a NaN
    // progress skips nothing.
    const double ratio = stateTime_ / states_[current_].length;
    // Settled, the ones without an exit time are known to fail: the first usable
    // one in priority order can only be one with an exit time. None can be
    // before the earliest exit time; once a test past the latest found none,
    // the time no longer matters and only a parameter change (which unsettles)
    // or a new state can make one usable.
    if (!anyStateSettled_) {
        // Any-state transitions come before the state's own, and list order decides within each.
        // Returning early leaves the flags unset, so a transition found but not taken by Tick is
        // found again in the next update.
        for (const auto& t : controller_->anyStateTransitions)
            if (Usable(t, true)) return &t;
        anyStateSettled_ = true;
        // With a latest exit time of 0.9, a failed test at 0.7 leaves this false and the list is
        // tested again next time; a failed test at 0.95 ends the waiting.
        anyStateExitsPassed_ = ratio >= controller_->anyStateExitTimes().last;
    } else if (controller_->anyStateHasExitTime() && !anyStateExitsPassed_ &&
               !(ratio < controller_->anyStateExitTimes().first)) {
        for (const auto& t : controller_->anyStateTransitions)
            if (t.hasExitTime && Usable(t, true)) return &t;
        anyStateExitsPassed_ = ratio >= controller_->anyStateExitTimes().last;
    }
    // The current state's, likewise: settled, only those with an exit time
    // can be usable until a parameter they read changes.
    const AnimatorStateDef& state = controller_->states[current_];
    if (!stateSettled_ || (changedParameters_ & state.transitionReads) != 0) {
        for (const auto& t : state.transitions)
            if (Usable(t, false)) return &t;
        stateSettled_ = true;
        // Cleared only after the full pass has failed, so a change is not forgotten when a
        // transition was found first.
        changedParameters_ = 0;
        stateExitsPassed_ = ratio >= state.exitTimes.last;
    } else if (state.hasExitTimeTransition && !stateExitsPassed_ && !(ratio < state.exitTimes.first)) {
        for (const auto& t : state.transitions)
            if (t.hasExitTime && Usable(t, false)) return &t;
        stateExitsPassed_ = ratio >= state.exitTimes.last;
    }
    return nullptr;
}

// Runs the exit callbacks while the old state is still current, then switches, resets parameters
// and runs the enter callbacks. False means that a callback destroyed the animator or replaced its
// controller; the caller must return without using its state.
bool Animator::Enter(int state, float normalizedStart, bool exitCurrent, std::shared_ptr<detail::Life>& life) {
    Keep(life);
    const uint32_t gen = generation_;
    if (exitCurrent && current_ >= 0) {
        // Taken once before the callbacks, so each exiting behaviour sees the same snapshot.
        const AnimatorStateInfo info = InfoOf(current_);
        auto& behaviours = states_[current_].behaviours;
        for (size_t i = 0; i < behaviours.size(); ++i) {
            behaviours[i]->OnStateExit(*this, info);
            // The token is tested first because generation_ is a member and can't be read once the
            // animator is gone.
            if (!life->alive || generation_ != gen) return false;
        }
    }
    // The any-state transitions read the parameters, the state only through
    // the no-self rule, and the time only through exit times (which start
    // over): they stay settled unless leaving or resetting makes one usable.
    const AnimatorStateDef& def = controller_->states[state];
    if (current_ >= 0 && current_ != state && controller_->states[current_].leavingWakesAnyState)
        anyStateSettled_ = false;
    if (def.entryResetWakesAnyState) anyStateSettled_ = false;
    anyStateExitsPassed_ = false;
    current_ = state;
    WakeWatcher();
    stateSettled_ = false;
    const StateRuntime& st = states_[state];
    // A negative start counts as 0. For a loop of length 2, a start of 1.25 gives 2.5 seconds, a
    // pass that began at 2 and a local time of 0.5.
    const double start = std::max(0.0f, normalizedStart) * static_cast<double>(st.length);
    stateTime_ = start;
    cycleStart_ = st.loop ? std::floor(start / st.length) * st.length : 0.0;
    eventCursor_ = 0;
    if (st.clip) {
        // Events before the starting point are skipped, not called. One exactly at it stays due,
        // so an event at time 0 fires on a normal entry.
        const double local = start - cycleStart_;
        while (eventCursor_ < st.clip->events.size() && st.clip->events[eventCursor_].time < local) ++eventCursor_;
    }
    // Tick refuses a transition into a state stamped in the same update.
    enteredStamp_[state] = updateStamp_;
    // The resets come after the exit callbacks and before the enter callbacks: values set in
    // OnStateExit can be overwritten, those set in OnStateEnter last. They bypass Store, so the
    // change is noted here.
    if (!def.resetIndices.empty()) NoteValuesChanged();
    for (int r : def.resetIndices) {
        if (r < 0) continue;
        const AnimatorParameter& p = controller_->parameters[r];
        values_[r].i = p.defaultInt;
        values_[r].f = p.defaultFloat;
        values_[r].b = p.defaultBool;
    }
    ENGINE_TRACE("animator_state", {"object", OwnerName(*this)}, {"state", controller_->states[state].name});
    const AnimatorStateInfo info = InfoOf(state);
    auto& behaviours = states_[state].behaviours;
    for (size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->OnStateEnter(*this, info);
        if (!life->alive || generation_ != gen) return false;
    }
    return true;
}

// Most updates reach no event and no loop end: this test, inlined in Tick,
// is all they cost (no call, no life token).
inline bool Animator::FireEvents(std::shared_ptr<detail::Life>& life) {
    const StateRuntime& st = states_[current_];
    if (!st.clip || st.clip->events.empty()) return true;
    const auto& events = st.clip->events;
    // Time within the running pass. Events are sorted, so looking at the one under the cursor is
    // enough. A finished loop pass goes on to FireDueEvents even with no event left, because
    // cycleStart_ has to move.
    const double local = stateTime_ - cycleStart_;
    if (!(st.loop && local >= st.length) &&
        (eventCursor_ >= events.size() || events[eventCursor_].time > std::min(local, static_cast<double>(st.length))))
        return true;
    return FireDueEvents(life);
}

bool Animator::FireDueEvents(std::shared_ptr<detail::Life>& life) {
    const StateRuntime& st = states_[current_];
    const auto& events = st.clip->events;
    const double length = st.length;
    Keep(life);
    const uint32_t gen = generation_;
    for (int pass = 0; pass < kMaxLoopPassesPerUpdate; ++pass) {
        const double local = stateTime_ - cycleStart_;
        const bool wraps = st.loop && local >= length;
        // Caps the pass at the clip's end, so an event placed later than the length is not fired.
        const double limit = std::min(local, length);
        while (eventCursor_ < events.size() && events[eventCursor_].time <= limit) {
            // The cursor moves on before the call, so leaving early doesn't fire this event twice.
            const AnimationEvent& ev = events[eventCursor_++];
            AnimationEvents::Dispatch(gameObject(), ev);
            if (!life->alive || generation_ != gen) return false;
            // A receiver may disable the animator or its object. The remaining events keep their
            // place and are still due if the animator resumes in this state.
            if (!Running()) return true;
        }
        if (!wraps) return true;
        cycleStart_ += length;
        eventCursor_ = 0;
    }
    // A frame longer than the passes allowed: resume in the pass now running.
    cycleStart_ = std::floor(stateTime_ / length) * length;
    // With length 2 and a time of 9 the running pass began at 8 and local is 1: events up to 1 are
    // skipped without a call, later ones fire in following updates.
    const double local = stateTime_ - cycleStart_;
    eventCursor_ = 0;
    while (eventCursor_ < events.size() && events[eventCursor_].time <= local) ++eventCursor_;
    return true;
}

void Animator::Tick(float dt) {
    // updating_ also turns away a Tick made from one of this animator's own callbacks.
    if (updating_ || !controller_ || states_.empty()) return;
    std::shared_ptr<detail::Life> life;  // taken by the first callback (Keep)
    updating_ = true;
    ++updateStamp_;
    const uint32_t gen = generation_;

    auto run = [&]() -> bool {
        if (pendingPlay_ >= 0) {
            const int state = pendingPlay_;
            // Cleared before Enter, so that a Play called from its callbacks survives as the
            // request for the next update.
            pendingPlay_ = -1;
            if (!Enter(state, pendingPlayTime_, current_ >= 0, life)) return false;
        } else if (current_ < 0) {
            const int state = controller_->defaultStateIndex();
            // Without a default state the animator stays idle until Play names one.
            if (state < 0) return true;
            if (!Enter(state, 0, false, life)) return false;
        }
        if (!Running()) return true;

        // The bound ends chains of transitions that are usable at once. Time has not advanced yet,
        // so exit times are compared with the progress at the end of the previous update, or with
        // 0 for a state just entered by a transition.
        for (int n = 0; n < kMaxTransitionsPerUpdate; ++n) {
            if (NothingToTest()) break;
            const AnimatorTransition* t = FindTransition();
            // Going from A to B and back to A stops here. The break comes before triggers are
            // cleared, so they remain set for the next update.
            if (!t || enteredStamp_[t->target] == updateStamp_) break;
            // Uses up the triggers this transition tested, and no others, before Enter, so a
            // trigger set again in OnStateExit is not lost to this step. Bool parameters keep
            // their value.
            for (const auto& c : t->conditions)
                if (c.parameterIndex >= 0 && controller_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger)
                    Store(c.parameterIndex, &Value::b, false);
            if (!Enter(t->target, 0, true, life)) return false;
            if (!Running()) return true;
        }

        if (states_[current_].updates) {
            // The state's kept info, its time set for the first behaviour called
            // (the ones skipped run nothing): no copy per update. Only this loop
            // writes it and no update runs inside another, so it holds still
            // while they read it; a controller replaced meanwhile keeps these
            // states (retired) until the update ends.
            StateRuntime& st = states_[current_];
            const AnimatorStateInfo& info = st.info;
            bool infoMade = false;
            bool stillUpdates = false;
            auto& behaviours = st.behaviours;
            for (size_t i = 0; i < behaviours.size(); ++i) {
                if (behaviours[i]->updateKeptEmpty()) continue;
                if (!infoMade) {
                    st.info.normalizedTime = static_cast<float>(stateTime_ / st.length);
                    infoMade = true;
                }
                Keep(life);
                behaviours[i]->OnStateUpdate(*this, info);
                // On this and the next early return st.updates stays true, so the behaviours are
                // visited again if the state goes on.
                if (!life->alive || generation_ != gen) return false;
                if (!Running()) return true;
                // Asked after the call, since the answer may change by running the callback.
                stillUpdates = stillUpdates || !behaviours[i]->updateKeptEmpty();
            }
            // Once each behaviour kept its callback empty the state's loop is skipped.
            st.updates = stillUpdates;
        }

        // The speeds multiply: dt 0.02, animator speed 1.5 and state speed 2 advance the state by
        // 0.06 seconds.
        double delta = static_cast<double>(dt) * speed_ * controller_->states[current_].speed;
        // Written so that a NaN becomes 0 as well as a negative step. Time must not run backwards,
        // because the event cursor only moves forward within a pass.
        if (!(delta > 0)) delta = 0;
        stateTime_ += delta;
        return FireEvents(life);
    };
    run();
    // No token means no callback took one, so the animator is still there. If it was destroyed,
    // even resetting updating_ would write to freed memory.
    if (life && !life->alive) return;
    updating_ = false;
    // No callback is on the stack any more, so controllers and states replaced during the update
    // can be released.
    retired_.clear();
}

}  // namespace engine
