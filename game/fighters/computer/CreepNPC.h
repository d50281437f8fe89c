#pragma once
// A story creep with the shot only: it never asks for a special move, so the
// decision engine redraws every ultimate and other-skill roll.
#include "game/fight/fighter/NPCController.h"
#include "game/fighters/kit/FighterClass.h"

class CreepNPC : public NPCController {
public:
    bool CanUltilmate() override { return false; }
    bool CanAnotherSkill() override { return false; }
    void Skill1() override;

    static FighterClass Class();
};
