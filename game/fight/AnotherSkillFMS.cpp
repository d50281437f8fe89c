/*
 * Brackets the fighter's other skill: entry starts the state's clip through BaseFMS and then calls
 * EnterOtherSkill, and exit calls ExitOtherSkill. Without a bound fighter both calls are skipped.
 */
#include "game/fight/AnotherSkillFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

AnotherSkillFMS::AnotherSkillFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void AnotherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // The base entry has to run first, because it binds `baseBehavior`, which the next line reads.
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterOtherSkill();
}

void AnotherSkillFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitOtherSkill();
}
