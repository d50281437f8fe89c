/*
 * Runs the base charge entry first, then sets the move's animator parameter to 2.
 */
#include "game/fight/fighter/BaseMovePlayer.h"

void BaseMovePlayer::EnterInitUltimate() {
    PlayerController::EnterInitUltimate();
    SetInt(FighterParam::Ultimate, 2);
}

void BaseMovePlayer::EnterInitOtherSkill() {
    PlayerController::EnterInitOtherSkill();
    SetInt(FighterParam::AnotherSkill, 2);
}
