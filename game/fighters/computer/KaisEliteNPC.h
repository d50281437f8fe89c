#pragma once
// A story elite with no moves of its own: its shot clip fires nothing, and
// it never asks for a special move (it would have no charge wait and no
// computer exit, leaving the decision engine waiting until it is hit).
#include "game/fight/fighter/NPCController.h"
#include "game/fighters/kit/FighterClass.h"

class KaisEliteNPC : public NPCController {
public:
    bool CanUltilmate() override { return false; }
    bool CanAnotherSkill() override { return false; }

    static FighterClass Class();
};
