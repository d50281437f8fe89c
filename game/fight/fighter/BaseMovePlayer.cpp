#include "game/fight/fighter/BaseMovePlayer.h"

void BaseMovePlayer::EnterInitUltimate() {
    PlayerController::EnterInitUltimate();
    SetInt("Ultimate", 2);
}

void BaseMovePlayer::EnterInitOtherSkill() {
    PlayerController::EnterInitOtherSkill();
    SetInt("AnotherSkill", 2);
}
