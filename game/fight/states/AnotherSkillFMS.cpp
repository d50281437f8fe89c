/*
 * Runs the fighter's other-skill hooks around the state: entry goes through BaseFMS, which binds
 * the fighter and starts the clip, then calls EnterOtherSkill; exit calls ExitOtherSkill.
 */
#include "game/fight/states/AnotherSkillFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

AnotherSkillFMS::AnotherSkillFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void AnotherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    // The binding stays empty when the animator's object has no BaseController, and then no hook
    // runs.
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
