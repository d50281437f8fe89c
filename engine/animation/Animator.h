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
//      changed or a state was entered (those with an exit time, every update);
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
    AnimatorParameterId ParameterId(std::string_view name) const;
    void SetInteger(AnimatorParameterId id, int value);
    int GetInteger(AnimatorParameterId id) const;
    void SetFloat(AnimatorParameterId id, float value);
    float GetFloat(AnimatorParameterId id) const;
    void SetBool(AnimatorParameterId id, bool value);
    bool GetBool(AnimatorParameterId id) const;

    // Enters `state` at the next update (the current state's exit callbacks
    // run first, also when it is the same state). False for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0);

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
    };
    struct Retired {
        std::shared_ptr<const AnimatorController> controller;
        std::shared_ptr<const ClipSet> clips;
        std::vector<StateRuntime> states;
    };

    void Build();
    int Param(std::string_view name, const char* op) const;
    int Param(AnimatorParameterId id, const char* op) const;
    // Bools and triggers fit each other's calls.
    bool TypeFits(int index, AnimatorParameterType type, const char* op) const;
    template <class T> void Write(int index, AnimatorParameterType type, T Value::*field, T value, const char* op);
    template <class T> T Read(int index, AnimatorParameterType type, T Value::*field, const char* op) const;
    // Sets a value; a change to one any-state transitions read has them tested again.
    template <class T> void Store(int index, T Value::*field, T value);
    bool Check(const AnimatorCondition& c) const;
    const AnimatorTransition* FindTransition();
    bool Usable(const AnimatorTransition& t, bool fromAnyState) const;
    AnimatorStateInfo InfoOf(int state) const;
    // False when the update must stop (object gone, controller replaced).
    // `life` is taken (Keep) just before the first callback of an update: an
    // update that calls none counts no references.
    bool Enter(int state, float normalizedStart, bool exitCurrent, std::shared_ptr<detail::Life>& life);
    bool FireEvents(std::shared_ptr<detail::Life>& life);
    void Keep(std::shared_ptr<detail::Life>& life) const {
        if (!life) life = LifeToken();
    }
    bool Running() const;
    void Unregister();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const ClipSet> clips_;
    std::vector<StateRuntime> states_;
    std::vector<Value> values_;
    std::vector<uint32_t> enteredStamp_;
    std::vector<Retired> retired_;
    mutable std::vector<std::string> warned_;
    mutable bool warnedForeignId_ = false;

    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    int current_ = -1;
    double stateTime_ = 0;
    double cycleStart_ = 0;
    size_t eventCursor_ = 0;
    int pendingPlay_ = -1;
    float pendingPlayTime_ = 0;
    uint32_t generation_ = 0;
    uint32_t updateStamp_ = 0;
    bool updating_ = false;
    // No any-state transition without an exit time was usable at the last test,
    // and neither the state nor a parameter they read has changed since.
    bool anyStateSettled_ = false;
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
