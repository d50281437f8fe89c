#pragma once
// The fight-mode manager, kept across scenes (registry slot
// ObjectPooling::ManagerFightMode): the kind of the running fight. The fighters
// read `fightMode`; the rest of its work comes with the fight manager's own.
#include "engine/core/Component.h"
#include "game/core/FightMode.h"

class ManagerFightMode : public engine::Component {
public:
    FightMode fightMode = FightMode::None;

    // The mode of the running fight; None without a manager in the slot.
    static FightMode CurrentFightMode();

    void Awake() override;
};
