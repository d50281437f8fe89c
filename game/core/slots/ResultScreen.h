#pragma once
// What the fight and the fight-mode manager tell a mode's result screen. Each
// mode's screen takes the calls its mode makes; the others do nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ResultScreen : public engine::Component {
public:
    virtual void ShowWin() {}
    // The story win with its mission flags (won, time, health; 1 or 0).
    virtual void ShowWin(const std::vector<int>& /*listMission*/) {}
    virtual void ShowLose() {}
    // The first death: the revive offer, or the loss.
    virtual void ShowFirstDie() {}
};

// The result screens of the running fight scene, one slot per mode that has
// one; each screen takes its slot on its first frame. The fight manager holds
// them (GameManager::WinLoseVersus, ...).
struct ResultScreenSlots {
    static inline engine::Weak<ResultScreen> WinLoseVersus;
    static inline engine::Weak<ResultScreen> WinLoseStory;
    static inline engine::Weak<ResultScreen> WinLoseTourament;
    static inline engine::Weak<ResultScreen> WinLoseTutorial;
};
