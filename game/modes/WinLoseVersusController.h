#pragma once
// The versus result screen of the fight scene. Until the versus mode exists
// this stand-in records what the fight hands it.
#include "game/modes/ResultScreenStandIn.h"

class WinLoseVersusController : public ResultScreenStandIn {
public:
    WinLoseVersusController() : ResultScreenStandIn("WinLoseVersus") {}

    // The first death: the revive offer, or the loss.
    void ShowFirstDie() override;
    void ShowWin() override;
    void ShowLose() override;

    void Start() override;
};
