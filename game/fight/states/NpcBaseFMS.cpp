/*
 * Calls OutFlagState on the computer's controller, if there is one, when a state is left.
 */
#include "game/fight/states/NpcBaseFMS.h"

#include "game/fight/fighter/NPCController.h"

void NpcBaseFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (NPCController* npc = NPCController::THIS.Get()) npc->OutFlagState();
}
