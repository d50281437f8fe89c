/*
 * Runs the computer's ultimate charge: entry plays the clip, puts the skeleton on real time and
 * calls EnterInitUltimate, and exit takes the skeleton off real time and calls ExitInitUltimate.
 */
#include "game/fight/NpcInitUltimateFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

NpcInitUltimateFMS::NpcInitUltimateFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcInitUltimateFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // The fighter is bound in here, so the read below depends on it.
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetSkeletonRealtime(true);
    fighter->EnterInitUltimate();
}

void NpcInitUltimateFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    // Must match the true from entry, or the skeleton would keep real time once the charge ends.
    fighter->SetSkeletonRealtime(false);
    fighter->ExitInitUltimate();
}
