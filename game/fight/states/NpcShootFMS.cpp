/*
 * Fires the computer's shot on entry and closes it on exit, with the base exit run whether or not
 * a fighter exists.
 */
#include "game/fight/states/NpcShootFMS.h"

#include "game/fight/fighter/BaseController.h"

void NpcShootFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    // Consumes the Shoot request before the shot starts, so the value that led here does not
    // linger.
    fighter->SetBool(FighterParam::Shoot, false);
    fighter->EnterShoot(0);
}

void NpcShootFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    // The shot is closed before the base exit.
    fighter->ExitShoot();
    NpcBaseFMS::OnStateExit(animator, info);
}
