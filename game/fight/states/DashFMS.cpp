/*
 * Wraps the dash state in two fighter hooks: BaseFMS's entry binds the fighter and starts the clip
 * before EnterDash, and ExitDash runs when the state is left.
 */
#include "game/fight/states/DashFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

DashFMS::DashFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void DashFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterDash();
}

void DashFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    // The weak pointer is empty here if no fighter was bound or it is gone.
    if (!fighter) {
        return;
    }
    fighter->ExitDash();
}
