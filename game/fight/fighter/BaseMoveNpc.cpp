/*
 * Runs each base hook first, then either sets the move's animator parameter to 2 or, at the move's
 * end, resets the NPC state.
 */
#include "game/fight/fighter/BaseMoveNpc.h"

void BaseMoveNpc::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    SetInt(FighterParam::Ultimate, 2);
}

void BaseMoveNpc::EnterInitOtherSkill() {
    NPCController::EnterInitOtherSkill();
    SetInt(FighterParam::AnotherSkill, 2);
}

void BaseMoveNpc::ExitUltimate() {
    NPCController::ExitUltimate();
    SetNpcState(NPCState::None);
}

void BaseMoveNpc::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    SetNpcState(NPCState::None);
}
