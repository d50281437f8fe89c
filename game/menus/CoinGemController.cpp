/*
 * Adds won coins and gems to the balance in the game state and saves it at once; a zero or
 * negative amount changes nothing.
 */
#include "game/menus/CoinGemController.h"

#include "game/core/ObjectPooling.h"

void CoinGemController::Effect_Coin(float amount, bool) {
    auto* state = ObjectPooling::THIS.Get();
    if (amount <= 0 || !state) return;
    state->UserEmpty.golds += amount;
    state->SaveUserEmpty();
}

void CoinGemController::Effect_Gem(float amount, bool) {
    auto* state = ObjectPooling::THIS.Get();
    if (amount <= 0 || !state) return;
    state->UserEmpty.gems += amount;
    state->SaveUserEmpty();
}
