/*
 * Numbers the opponent's actions from 0 upward and keeps None at -1, outside that range.
 */
#pragma once
// The computer opponent's actions.
#include <cstdint>

enum class NPCState : int32_t {
    None = -1,
    Thinking = 0,
    MoveFollow = 1,
    MoveDodge = 2,
    AttackCombo = 3,
    Shoot = 4,
    Ultimate = 5,
    OtherSkill = 6,
    PowerUp = 7,
    Def = 8,
    MoveFarAway = 9,
    TranformMode = 10,
    Dash = 11,
};
