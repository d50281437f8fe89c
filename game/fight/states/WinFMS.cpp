/*
 * Sets the Win parameter to 2 after the base entry, and does nothing more without a fighter.
 */
#include "game/fight/states/WinFMS.h"

#include "game/fight/fighter/BaseController.h"

void WinFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetInt(FighterParam::Win, 2);
}
