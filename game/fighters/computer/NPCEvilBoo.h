#pragma once
// The computer twin of EvilBooController: its rows and steps, but for a
// 0.5 s other-skill wait and exits that leave the move's integer.
#include "game/fighters/player/EvilBooController.h"

class NPCEvilBoo : public TeleportFighter<NPCEvilBoo, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = EvilBooController::Rows.ultimateCharge,
                                      .otherCharge = [] {
                                          ChargeDef c = EvilBooController::Rows.otherCharge;
                                          c.wait = 0.5f;
                                          return c;
                                      }(),
                                      .exitKeepsIntegers = true};
    static constexpr TeleportDef Teleport = EvilBooController::Teleport;

    void EnterInitUltimate() override;
    void Skill2() override { EvilBooController::Fall(*this); }
    void Skill3() override { EvilBooController::ShoutAt(*this); }
    void Skill3Tuluc() { EvilBooController::ChargeBall(*this); }
    void Skill31() { EvilBooController::HoldBall(*this); }

    static FighterClass Class();
};
