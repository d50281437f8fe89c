/*
 * Publishes the manager through THIS and answers fight events with trace entries.
 */
#include "game/fight/GameManager.h"

#include "engine/core/Trace.h"

engine::Weak<GameManager> GameManager::THIS;

// The manager that wakes last replaces any earlier one.
void GameManager::Awake() { THIS = this; }

void GameManager::ShowNotEnoughMana() { ENGINE_TRACE("not_enough_mana"); }

void GameManager::ShowKoEffect() { ENGINE_TRACE("ko_effect"); }

void GameManager::GameWin() { ENGINE_TRACE("fight_result", {"result", "win"}); }

void GameManager::GameLose() { ENGINE_TRACE("fight_result", {"result", "lose"}); }
