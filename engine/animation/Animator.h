#pragma once
// The animator component: runs an AnimatorController on its object.
//
// Each frame AnimatorSystem calls Tick(dt) on every active, enabled animator,
// in creation order. One update does, in order:
//   1. a pending Play() or, on the first update, the entry of the default state;
//   2. transitions: any-state transitions first, then the current state's, each
//      list in priority order; taking one resets the triggers it tests, runs the
//      exit callbacks of the old state, then the enter callbacks of the new one.
//      Transitions are instant and chain in the same update (at most
//      kMaxTransitionsPerUpdate; a state is not entered twice in one update);
//      any-state transitions are tested again only after a parameter they read
//      changed (a reset on entry included) or the state one of them targets was
//      left (those with an exit time, every update from their exit time on);
//   3. the per-frame callbacks of the current state;
//   4. the state's time advances by dt * speed * state speed and the clip events
//      it passed fire, each once per pass (also several passes in one long frame).
// Switched off (SetEnabled(false)) it does nothing: no time, no transitions, no
// callbacks; state, parameters and time are kept for when it is switched on.
// In UnscaledTime mode it advances on real time (and so at time scale 0).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameterId.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static constexpr int kMaxTransitionsPerUpdate = 8;
    // Loop passes whose events fire in one update; a longer frame skips the rest.
    static constexpr int kMaxLoopPassesPerUpdate = 64;

    Animator() = default;
    // Copies controller, clip set and settings; the copy gets its own
    // behaviours and parameters at their defaults.
    Animator(const Animator& other);
    ~Animator() override;
    std::unique_ptr<Component> Clone() const override;

    // Sets the graph and, optionally, the clip set that supplies clip lengths,
    // events and per-state overrides. Parameters go back to their defaults and
    // fresh behaviours are created; the default state is entered on the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller,
                       std::shared_ptr<const ClipSet> clips = nullptr);
    const AnimatorController* controller() const { return controller_.get(); }
    const ClipSet* clipSet() const { return clips_.get(); }

    // Parameters. A trigger reads and writes like a bool (GetBool, SetBool);
    // SetTrigger/ResetTrigger also work on bools. Unknown names and wrong types
    // are ignored with a warning (reads give 0 / false).
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    // The same by id; the name is looked up (and an unknown one warned of) here.
    // Inline: an id of this controller with the right type is an index and a
    // type test (callers set several every frame); others take the checked path.
    AnimatorParameterId ParameterId(std::string_view name) const;
    void SetInteger(AnimatorParameterId id, int value) {
        if (Fits(id, kIntBits)) Store(id.index, &Value::i, value);
        else SetIntegerChecked(id, value);
    }
    int GetInteger(AnimatorParameterId id) const {
        return Fits(id, kIntBits) ? values_[id.index].i : GetIntegerChecked(id);
    }
    void SetFloat(AnimatorParameterId id, float value) {
        if (Fits(id, kFloatBits)) Store(id.index, &Value::f, value);
        else SetFloatChecked(id, value);
    }
    float GetFloat(AnimatorParameterId id) const {
        return Fits(id, kFloatBits) ? values_[id.index].f : GetFloatChecked(id);
    }
    void SetBool(AnimatorParameterId id, bool value) {
        if (Fits(id, kBoolBits)) Store(id.index, &Value::b, value);
        else SetBoolChecked(id, value);
    }
    bool GetBool(AnimatorParameterId id) const {
        return Fits(id, kBoolBits) ? values_[id.index].b : GetBoolChecked(id);
    }

    // Moves on every change of a parameter's value (a set, a reset on entering
    // a state, a new controller), to a number no animator of this thread had
    // before: a caller that wrote values and kept this can tell nothing
    // changed them since.
    uint64_t valuesVersion() const { return valuesVersion_; }

    // Enters `state` at the next update (the current state's exit callbacks
    // run first, also when it is the same state). False for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0);

    // A component woken (WakeLateUpdate) whenever the current state may have
    // changed: a state entered (the same one again included) or a new
    // controller set. One that follows the state each frame sleeps until
    // then. One at a time: false when another (still there) holds the place.
    // A copy has none.
    bool WakeOnStateChange(Component* c) {
        Component* w = stateWatcher_.Get();
        if (w == c) return true;  // most calls: the watcher again
        if (w) return false;
        stateWatcher_ = c;
        return true;
    }

    AnimatorStateInfo GetCurrentStateInfo() const;
    std::string_view currentStateName() const;
    // The current state's index in the controller's states (-1: none yet).
    int currentStateIndex() const { return current_; }
    float normalizedTime() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }

    // The first behaviour of type T on any state.
    template <class T> T* GetBehaviour() const {
        for (const auto& s : states_)
            for (const auto& b : s.behaviours)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // One update by dt seconds of this animator's clock (AnimatorSystem calls it).
    void Tick(float dt);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Value {
        int i = 0;
        float f = 0;
        bool b = false;
    };
    struct StateRuntime {
        const AnimationClip* clip = nullptr;
        float length = 1;
        bool loop = false;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        bool updates = false;  // a behaviour has a per-frame callback (see updateKeptEmpty)
        // What InfoOf gives but the time, made once by Build: each update
        // sets its time and the per-frame callbacks read it in place.
        AnimatorStateInfo info;
    };
    struct Retired {
        std::shared_ptr<const AnimatorController> controller;
        std::shared_ptr<const ClipSet> clips;
        std::vector<StateRuntime> states;
    };

    // kinds_ holds, per parameter, the bit of its type (1 << type) and
    // kReadByAnyState. Bools and triggers fit each other's calls.
    static constexpr uint8_t kIntBits = 1u << static_cast<int>(AnimatorParameterType::Int);
    static constexpr uint8_t kFloatBits = 1u << static_cast<int>(AnimatorParameterType::Float);
    static constexpr uint8_t kBoolBits = (1u << static_cast<int>(AnimatorParameterType::Bool)) |
                                         (1u << static_cast<int>(AnimatorParameterType::Trigger));
    static constexpr uint8_t kReadByAnyState = 0x80;
    bool Fits(AnimatorParameterId id, uint8_t types) const {
        return id.controller == controller_.get() && static_cast<size_t>(id.index) < kinds_.size() &&
               (kinds_[static_cast<size_t>(id.index)] & types) != 0;
    }
    // The same calls with the checks and warnings of the name calls.
    void SetIntegerChecked(AnimatorParameterId id, int value);
    int GetIntegerChecked(AnimatorParameterId id) const;
    void SetFloatChecked(AnimatorParameterId id, float value);
    float GetFloatChecked(AnimatorParameterId id) const;
    void SetBoolChecked(AnimatorParameterId id, bool value);
    bool GetBoolChecked(AnimatorParameterId id) const;

    void Build();
    int Param(std::string_view name, const char* op) const;
    int Param(AnimatorParameterId id, const char* op) const;
    // Bools and triggers fit each other's calls.
    bool TypeFits(int index, AnimatorParameterType type, const char* op) const;
    template <class T> void Write(int index, AnimatorParameterType type, T Value::*field, T value, const char* op);
    template <class T> T Read(int index, AnimatorParameterType type, T Value::*field, const char* op) const;
    // Sets a value; a change is noted for the transitions that read it (any-state
    // ones and the current state's are tested again only after such a change).
    template <class T> void Store(int index, T Value::*field, T value) {
        T& slot = values_[static_cast<size_t>(index)].*field;
        if (!(slot == value)) {
            if (kinds_[static_cast<size_t>(index)] & kReadByAnyState) anyStateSettled_ = false;
            changedParameters_ |= AnimatorController::ParameterBit(index);
            NoteValuesChanged();
        }
        slot = value;
    }
    bool Check(const AnimatorCondition& c) const;
    const AnimatorTransition* FindTransition();
    bool NothingToTest() const;
    bool Usable(const AnimatorTransition& t, bool fromAnyState) const;
    AnimatorStateInfo InfoOf(int state) const;
    // False when the update must stop (object gone, controller replaced).
    // `life` is taken (Keep) just before the first callback of an update: an
    // update that calls none counts no references.
    bool Enter(int state, float normalizedStart, bool exitCurrent, std::shared_ptr<detail::Life>& life);
    bool FireEvents(std::shared_ptr<detail::Life>& life);
    bool FireDueEvents(std::shared_ptr<detail::Life>& life);  // FireEvents past its quick test
    void Keep(std::shared_ptr<detail::Life>& life) const {
        if (!life) life = LifeToken();
    }
    bool Running() const;
    void Unregister();

    void NoteValuesChanged() { valuesVersion_ = ++versionSource_; }
    void WakeWatcher() {
        if (Component* w = stateWatcher_.Get()) w->WakeLateUpdate();
    }
    static inline thread_local uint64_t versionSource_ = 0;

    // What an update reads comes first, next to the component's own flags:
    // a quiet update touches two or three lines of the animator, not five.
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<StateRuntime> states_;
    double stateTime_ = 0;
    double cycleStart_ = 0;
    size_t eventCursor_ = 0;
    // Of the parameters the current state's transitions read, the ones that
    // may have changed since its last test (ParameterBit; see stateSettled_).
    uint64_t changedParameters_ = 0;
    uint64_t valuesVersion_ = 0;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    int current_ = -1;
    int pendingPlay_ = -1;
    uint32_t generation_ = 0;
    uint32_t updateStamp_ = 0;
    float pendingPlayTime_ = 0;
    bool updating_ = false;
    // No any-state transition without an exit time was usable at the last test,
    // and since then no parameter they read has changed and no state was left
    // that one of them targets (see AnimatorStateDef::leavingWakesAnyState).
    bool anyStateSettled_ = false;
    // The same for the current state's transitions: none without an exit time
    // was usable at the last test, and of the parameters they read only those
    // in changedParameters_ may have changed since.
    bool stateSettled_ = false;
    // Settled and tested false at or past the latest exit time of the
    // any-state / current state's transitions that wait for one (see
    // FindTransition); a state's time only grows until the next state.
    bool anyStateExitsPassed_ = false;
    bool stateExitsPassed_ = false;
    mutable bool warnedForeignId_ = false;

    std::vector<Value> values_;
    std::vector<uint8_t> kinds_;  // by parameter, see Fits
    std::vector<uint32_t> enteredStamp_;
    std::shared_ptr<const ClipSet> clips_;
    std::vector<Retired> retired_;
    mutable std::vector<std::string> warned_;
    Weak<Component> stateWatcher_;  // see WakeOnStateChange
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
