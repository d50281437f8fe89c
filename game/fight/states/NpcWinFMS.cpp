/*
 * Sets the fighter's Win parameter to 2 after the base entry; without a fighter it stays
 * untouched.
 */
#include "game/fight/states/NpcWinFMS.h"

#include "game/fight/fighter/BaseController.h"

void NpcWinFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->SetInt(FighterParam::Win, 2);
}
