/*
 * Runs the player's ultimate for the length of its animator state, starting it after the base
 * entry and ending it on exit. Both steps need the fighter from baseBehavior and are skipped
 * without one.
 */
#include "game/fight/states/UltimateFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

UltimateFMS::UltimateFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void UltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterUltimate();
}

// Only ExitUltimate runs here: BaseFMS's exit is not called.
void UltimateFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitUltimate();
}
