/*
 * Reads a combo hit's push flag and index from the state's fields and hands them to EnterAttack on
 * entry.
 */
#include "game/fight/states/AttackFMS.h"

#include "game/fight/fighter/BaseController.h"

AttackFMS::AttackFMS(const engine::BehaviourFields& fields) : HookStateFMS(fields) {
    isPushTarget = fields.GetBool("isPushTarget", false);
    indexCombo = fields.GetInt("indexCombo", 0);
}

void AttackFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // Has to come first, since it binds baseBehavior.
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterAttack(isPushTarget, indexCombo);
}
