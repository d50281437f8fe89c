/*
 * Keeps one boost holder in the shared registry slot and clears its three flags together.
 */
#include "game/core/PowerBoostController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/ObjectPooling.h"

void PowerBoostController::Start() {
    PowerBoostController* holder = ObjectPooling::PowerBoost.Get();
    // The comparison with this keeps a holder already in the slot from destroying itself.
    if (holder && holder != this) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::PowerBoost = this;
}

void PowerBoostController::ResetBoost() {
    isBoostAtk = false;
    isBoostHp = false;
    isBoostMp = false;
    ENGINE_TRACE("boost_reset");
}
