#include "game/fight/states/AttackFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

AttackFMS::AttackFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    isPushTarget = fields.GetBool("isPushTarget", false);
    indexCombo = fields.GetInt("indexCombo", 0);
}

void AttackFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterAttack(isPushTarget, indexCombo);
}

void AttackFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitAttack();
}
