/*
 * Starts the fighter's fall once the base entry has run. Nothing is timed or updated here, and
 * without a fighter the fall is not started.
 */
#include "game/fight/states/PrepareDeadFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

PrepareDeadFMS::PrepareDeadFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

// EnterPrepareDead runs once per entry, not per frame.
void PrepareDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterPrepareDead();
}
