/*
 * Calls OutFlagState on exit through the shared NPCController, not through `baseBehavior`, and
 * does nothing when none is registered.
 */
#include "game/fight/NpcBaseFMS.h"

#include "game/fight/NPCController.h"

void NpcBaseFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (NPCController* npc = NPCController::THIS.Get()) npc->OutFlagState();
}
