#pragma once
// The fight-mode manager, kept across scenes in the game-state object's
// registry slot ObjectPooling::ManagerFightMode: the mode of the next or
// running fight, the versus first-death flag, a three-round versus record and
// the two flags that tell the main menu which panel to reopen after a fight.
// It forwards a versus result to the versus result screen.
#include <array>

#include "engine/core/Component.h"
#include "game/core/FightMode.h"
#include "game/core/ModeNpc.h"

class ManagerFightMode : public engine::Component {
public:
    // ---- Fields, in declared order --------------------------------------------
    // StoryMode from the start (what the first frame sets; nothing writes it earlier).
    FightMode fightMode = FightMode::StoryMode;
    std::array<bool, 3> isWinPlayers{};
    int indexFightVersus = 0;
    bool isFirstDiePlayer = false;
    ModeNpc modeNpc = ModeNpc::Easy;  // reserved
    bool isVersusLoadPanel = false;
    bool isStoryLoadPanel = false;

    // The mode of the running fight; None without a manager in the slot.
    static FightMode CurrentFightMode();

    void SetFightMode(FightMode mode) { fightMode = mode; }
    // The revive offer on a first death (unless already used), else the win or lose screen.
    void SetWinVersusMode(bool isPlayerWin, bool isShowFirstDie);
    // Boosts and versus choices reset, then as ReplayVersus.
    void ResetVersusData();
    // Clears the three-round record unless one-round versus is configured, and the revive flag.
    void ReplayVersus();

    // Takes the registry slot, or removes itself when another manager holds it.
    void Awake() override;
};
