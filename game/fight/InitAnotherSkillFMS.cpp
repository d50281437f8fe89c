/*
 * Surrounds the other skill's charge with real-time skeleton playback: entry plays the clip,
 * switches the skeleton over and calls EnterInitOtherSkill, and exit undoes the switch before
 * calling ExitInitOtherSkill.
 */
#include "game/fight/InitAnotherSkillFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

InitAnotherSkillFMS::InitAnotherSkillFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void InitAnotherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // Binds `baseBehavior` on the first entry, so it must precede the read below.
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetSkeletonRealtime(true);
    fighter->EnterInitOtherSkill();
}

void InitAnotherSkillFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    // Pairs with the true set on entry; without it the skeleton would stay on real time after the
    // charge.
    fighter->SetSkeletonRealtime(false);
    fighter->ExitInitOtherSkill();
}
