/*
 * Lets the first manager to wake hold the registry slot and reads the fight mode through it; a
 * later manager leaves a filled slot alone.
 */
#include "game/fight/ManagerFightMode.h"

#include "game/core/ObjectPooling.h"

void ManagerFightMode::Awake() {
    if (!ObjectPooling::ManagerFightMode) ObjectPooling::ManagerFightMode = this;
}

FightMode ManagerFightMode::CurrentFightMode() {
    ::ManagerFightMode* m = ObjectPooling::ManagerFightMode.Get();
    return m ? m->fightMode : FightMode::None;
}
