/*
 * Runs the computer fighter's other skill for as long as its animator state lasts: entry starts
 * the skill, exit ends it. Both steps go through the fighter held in baseBehavior, and the base
 * state's own entry and exit run even when there is none.
 */
#include "game/fight/states/NpcOtherSkillFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

NpcOtherSkillFMS::NpcOtherSkillFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

// The base entry runs first, before baseBehavior is read.
void NpcOtherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterOtherSkill();
}

void NpcOtherSkillFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    // Ends the skill before the base exit, so NpcBaseFMS::OnStateExit runs on a fighter whose
    // skill is already closed.
    fighter->ExitOtherSkill();
    NpcBaseFMS::OnStateExit(animator, info);
}
