#pragma once
// State behaviours that do the same work for both sides: one body each, built on
// the side's behaviour base (BaseFMS for the player, NpcBaseFMS for the computer).
#include <type_traits>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"

using FighterHook = void (BaseController::*)();

// A state whose work is the fighter's own: on entry the side base's entry,
// then `EnterHook`; on exit the side base's exit (the computer's common exit),
// then `ExitHook`. Each hook is a FighterHook, or nullptr for none.
template <class Base, auto EnterHook, auto ExitHook = nullptr>
class HookStateFMS : public Base {
public:
    using Base::Base;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override {
        Base::OnStateEnter(animator, info);
        if constexpr (!std::is_null_pointer_v<decltype(EnterHook)>)
            if (BaseController* fighter = this->baseBehavior.Get()) (fighter->*EnterHook)();
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override {
        Base::OnStateExit(animator, info);
        if constexpr (!std::is_null_pointer_v<decltype(ExitHook)>)
            if (BaseController* fighter = this->baseBehavior.Get()) (fighter->*ExitHook)();
    }
};

// A special move's charge state: the skeleton runs on real time while it lasts.
template <class Base, FighterHook EnterHook, FighterHook ExitHook>
class ChargeStateFMS : public Base {
public:
    ChargeStateFMS() = default;
    explicit ChargeStateFMS(const engine::BehaviourFields& fields) : Base(fields) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override {
        Base::OnStateEnter(animator, info);
        BaseController* fighter = this->baseBehavior.Get();
        if (!fighter) return;
        fighter->SetSkeletonRealtime(true);
        (fighter->*EnterHook)();
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) override {
        BaseController* fighter = this->baseBehavior.Get();
        if (!fighter) return;
        fighter->SetSkeletonRealtime(false);
        (fighter->*ExitHook)();
    }
};

// The transformation state (the transformation itself switches real time off).
template <class Base>
class TranformStateFMS : public Base {
public:
    TranformStateFMS() = default;
    explicit TranformStateFMS(const engine::BehaviourFields& fields) : Base(fields) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override {
        Base::OnStateEnter(animator, info);
        BaseController* fighter = this->baseBehavior.Get();
        if (!fighter) return;
        fighter->SetSkeletonRealtime(true);
        fighter->EnterTranformSkill();
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) override {
        if (BaseController* fighter = this->baseBehavior.Get()) fighter->ExitTranformSkill();
    }
};

// The death state: `timeDead` seconds after entry the camera moves to the
// other side's fighter (`Winner::THIS`), the winner.
template <class Base, class Winner>
class DeadStateFMS : public Base {
public:
    DeadStateFMS() = default;
    explicit DeadStateFMS(const engine::BehaviourFields& fields) : Base(fields) {
        timeDead = fields.GetFloat("timeDead", 0);
    }

    float timeDead = 0;
    float time = 0;
    bool flag = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override {
        Base::OnStateEnter(animator, info);
        BaseController* fighter = this->baseBehavior.Get();
        if (!fighter) return;
        fighter->EnterDead();
        time = engine::Time::time() + timeDead;
        flag = false;
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) override {
        BaseController* fighter = this->baseBehavior.Get();
        if (!fighter) return;
        if (!flag && engine::Time::time() > time) {
            flag = true;
            Winner* winner = Winner::THIS.Get();
            fighter->MoveCameraToWinner(winner ? &winner->gameObject() : nullptr);
        }
    }
};
