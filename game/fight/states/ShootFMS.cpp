/*
 * Starts the shot chosen by the state's indexSkill field.
 */
#include "game/fight/states/ShootFMS.h"

#include "game/fight/fighter/BaseController.h"

ShootFMS::ShootFMS(const engine::BehaviourFields& fields) : HookStateFMS(fields) {
    // A state without the field fires shot 0.
    indexSkill = fields.GetInt("indexSkill", 0);
}

// Calls BaseFMS directly; the matching ExitShoot comes from HookStateFMS.
void ShootFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterShoot(indexSkill);
}
