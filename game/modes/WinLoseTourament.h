#pragma once
// The tournament result screen of the fight scene. Until the tournament mode
// exists this stand-in records what the fight hands it.
#include "game/modes/ResultScreenStandIn.h"

class WinLoseTourament : public ResultScreenStandIn {
public:
    WinLoseTourament() : ResultScreenStandIn("WinLoseTourament") {}

    // The first death: the revive offer, or the loss recorded and home.
    void ShowFirstDie() override;

    void Start() override;
};
