/*
 * Adds one step after the shared charge exit: showing parTuluc, if set.
 */
#include "game/fighters/player/BrolinController.h"

#include "engine/core/GameObject.h"

void BrolinController::ExitInitUltimate() {
    ReleaseFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(true);
}
