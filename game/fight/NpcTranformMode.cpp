/*
 * Ties the animator's transformation state to the fighter: entering it puts the skeleton on real
 * time and starts the transformation skill, leaving it ends the skill. Both steps reach the
 * fighter through baseBehavior and do nothing more when that is empty.
 */
#include "game/fight/NpcTranformMode.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

NpcTranformMode::NpcTranformMode(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcTranformMode::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetSkeletonRealtime(true);
    fighter->EnterTranformSkill();
}

void NpcTranformMode::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitTranformSkill();
}
