/*
 * Starts the fighter's prepare-dead step when the animator enters this state. The base enter step
 * runs first, and with no fighter in baseBehavior nothing follows it.
 */
#include "game/fight/PrepareDeadFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

PrepareDeadFMS::PrepareDeadFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void PrepareDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterPrepareDead();
}
