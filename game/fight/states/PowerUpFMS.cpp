/*
 * Starts the buff on entry and advances it at each update while the state lasts; how long that is
 * gets decided outside these methods, which keep no timer.
 */
#include "game/fight/states/PowerUpFMS.h"

#include "game/fight/fighter/BaseController.h"

void PowerUpFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterBuff();
}

void PowerUpFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->UpdateBuff();
}
