#pragma once
// The tutorial result screen of the fight scene. Until the tutorial exists
// this stand-in records what the fight hands it.
#include "game/modes/ResultScreenStandIn.h"

class WinLoseTutorial : public ResultScreenStandIn {
public:
    WinLoseTutorial() : ResultScreenStandIn("WinLoseTutorial") {}

    void ShowWin() override;
    void ShowLose() override;

    // Registers only while the "Tutorial" key is missing.
    void Start() override;
};
