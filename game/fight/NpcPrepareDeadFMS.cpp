/*
 * Handles the computer's state before death: entry plays the clip and calls EnterPrepareDead on
 * the fighter, and exit only passes on to NpcBaseFMS.
 */
#include "game/fight/NpcPrepareDeadFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

NpcPrepareDeadFMS::NpcPrepareDeadFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcPrepareDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // Needed before the null check, since the first entry is what binds the fighter.
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterPrepareDead();
}

void NpcPrepareDeadFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    (void)fighter;
    // Runs even without a fighter, because the common exit looks up the NPCController itself.
    NpcBaseFMS::OnStateExit(animator, info);
}
