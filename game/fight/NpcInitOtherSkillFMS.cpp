/*
 * Runs the computer's other-skill charge: entry plays the clip, puts the skeleton on real time and
 * calls EnterInitOtherSkill, and exit reverses the two in the same order.
 */
#include "game/fight/NpcInitOtherSkillFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

NpcInitOtherSkillFMS::NpcInitOtherSkillFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcInitOtherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // Comes first because the entry binds the fighter read on the next line.
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetSkeletonRealtime(true);
    fighter->EnterInitOtherSkill();
}

// Does not call NpcBaseFMS::OnStateExit, so OutFlagState is not reached from this exit.
void NpcInitOtherSkillFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->SetSkeletonRealtime(false);
    fighter->ExitInitOtherSkill();
}
