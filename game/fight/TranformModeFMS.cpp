/*
 * Starts the fighter's transformation skill when the animator enters this state and ends it when
 * the animator leaves. Real time is set on the skeleton before the skill starts, and the exit step
 * does not undo it. Without a fighter in baseBehavior neither happens.
 */
#include "game/fight/TranformModeFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

TranformModeFMS::TranformModeFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void TranformModeFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetSkeletonRealtime(true);
    fighter->EnterTranformSkill();
}

void TranformModeFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitTranformSkill();
}
