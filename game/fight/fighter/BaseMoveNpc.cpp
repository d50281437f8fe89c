#include "game/fight/fighter/BaseMoveNpc.h"

void BaseMoveNpc::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    SetInt("Ultimate", 2);
}

void BaseMoveNpc::EnterInitOtherSkill() {
    NPCController::EnterInitOtherSkill();
    SetInt("AnotherSkill", 2);
}

void BaseMoveNpc::ExitUltimate() {
    NPCController::ExitUltimate();
    SetNpcState(NPCState::None);
}

void BaseMoveNpc::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    SetNpcState(NPCState::None);
}
