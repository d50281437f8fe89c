/*
 * Runs the computer's ultimate between entry and exit of its animator state. The base entry comes
 * before EnterUltimate and the base exit before ExitUltimate; without a fighter only the base
 * steps run.
 */
#include "game/fight/states/NpcUltimateFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

NpcUltimateFMS::NpcUltimateFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcUltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterUltimate();
}

void NpcUltimateFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    // The base exit must finish before ExitUltimate, so whatever ExitUltimate sets is not
    // overwritten by it. The fighter was fetched above, before either call.
    NpcBaseFMS::OnStateExit(animator, info);
    fighter->ExitUltimate();
}
