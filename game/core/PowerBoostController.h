#pragma once
// The pre-fight power boosts, kept across scenes in the game-state object's
// registry slot: attack, health and mana, each chosen by one watched
// advertisement and read when the player's fighter is set up.
#include "engine/core/Component.h"

class PowerBoostController : public engine::Component {
public:
    // ---- Fields, in declared order --------------------------------------------
    bool isBoostAtk = false;
    bool isBoostHp = false;
    bool isBoostMp = false;

    bool IsBoostAtk() const { return isBoostAtk; }
    void IsBoostAtk(bool value) { isBoostAtk = value; }
    bool IsBoostHp() const { return isBoostHp; }
    void IsBoostHp(bool value) { isBoostHp = value; }
    bool IsBoostMp() const { return isBoostMp; }
    void IsBoostMp(bool value) { isBoostMp = value; }

    // Clears the three boosts.
    void ResetBoost();

    // Takes the registry slot on the first frame; a second holder destroys its object.
    void Start() override;
};
