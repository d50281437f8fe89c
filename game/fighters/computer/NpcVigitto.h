#pragma once
// The computer twin of VigittoController: its rows and steps, but for the
// other skill's slower cinematic (0.7/1) and the sweep's sound after its
// charge end.
#include "game/fighters/player/VigittoController.h"

class NpcVigitto : public TeleportFighter<NpcVigitto, NPCController> {
public:
    static constexpr FighterRows Rows{.ultimateCharge = VigittoController::Rows.ultimateCharge,
                                      .otherCharge = [] {
                                          ChargeDef c = VigittoController::Rows.otherCharge;
                                          c.easeIn = 0.7f;
                                          c.hold = 1;
                                          return c;
                                      }()};
    static constexpr TeleportDef Teleport = VigittoController::Teleport;

    void ExitInitOtherSkill() override;
    void ExitOtherSkill() override;
    void Skill3() override { VigittoController::Swing(*this); }
    void DmgToTargetPush() { VigittoController::PointBlank(*this); }

    static FighterClass Class();
};
