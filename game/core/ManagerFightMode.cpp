/*
 * Keeps one manager in the registry slot, so static callers can read the fight mode through it. A
 * versus result becomes one call on the result screen. The full versus reset clears boosts and
 * choices, then runs the replay reset.
 */
#include "game/core/ManagerFightMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/PowerBoostController.h"
#include "game/core/slots/ResultScreen.h"

void ManagerFightMode::Awake() {
    ::ManagerFightMode* holder = ObjectPooling::ManagerFightMode.Get();
    if (holder && holder != this) {
        engine::Destroy(this);
        return;
    }
    ObjectPooling::ManagerFightMode = this;
}

FightMode ManagerFightMode::CurrentFightMode() {
    ::ManagerFightMode* m = ObjectPooling::ManagerFightMode.Get();
    return m ? m->fightMode : FightMode::None;
}

void ManagerFightMode::SetWinVersusMode(bool isPlayerWin, bool isShowFirstDie) {
    ResultScreen* screen = ResultScreenSlots::WinLoseVersus.Get();
    if (!screen) {
        engine::Log::Warn("versus result ({}) with no versus result screen", isPlayerWin ? "win" : "lose");
        return;
    }
    // The first-death screen comes before the result: while isFirstDiePlayer is false, a true
    // isShowFirstDie shows it even if isPlayerWin is true.
    if (!isFirstDiePlayer && isShowFirstDie) screen->ShowFirstDie();
    else if (isPlayerWin) screen->ShowWin();
    else screen->ShowLose();
}

void ManagerFightMode::ResetVersusData() {
    if (PowerBoostController* boost = ObjectPooling::PowerBoost.Get()) boost->ResetBoost();
    if (ObjectPooling* state = ObjectPooling::THIS.Get()) {
        state->ResetVersusIdChar();
        state->idNpcChoose = 0;
    }
    ReplayVersus();
}

void ManagerFightMode::ReplayVersus() {
    const MyFireBaseRemoteConfig* remote = ObjectPooling::FirebaseRemote.Get();
    // A missing remote configuration clears the record just as 0 does; any other value keeps the
    // wins and the round index.
    if (!remote || remote->isOneVersusRound == 0) {
        isWinPlayers = {};
        indexFightVersus = 0;
    }
    isFirstDiePlayer = false;
}
