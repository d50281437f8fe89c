#pragma once
// The story result screen of the fight scene. Until the story mode exists
// this stand-in records what the fight hands it.
#include <vector>

#include "game/modes/ResultScreenStandIn.h"

class WinLoseStory : public ResultScreenStandIn {
public:
    WinLoseStory() : ResultScreenStandIn("WinLoseStory") {}

    // The win with its mission flags (won, time, health; 1 or 0).
    void ShowWin(const std::vector<int>& listMission) override;
    // The first death: the revive offer or the lose panel.
    void ShowFirstDie() override;

    std::vector<int> lastMission;

    void Start() override;
};
