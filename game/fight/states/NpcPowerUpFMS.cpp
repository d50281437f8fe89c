/*
 * Keeps the computer charging in random time slices. Entry starts the buff and draws the first
 * slice, updates feed the buff until the slice ends, and then the NPC's current state decides
 * between another slice and clearing the PowerUp parameter. Exit closes the buff.
 */
#include "game/fight/states/NpcPowerUpFMS.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"

void NpcPowerUpFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterBuff();
    NPCController* npc = NPCController::THIS.Get();
    // Without an NPCController the length is 0, so the slice is over at the first update.
    timeOut = npc ? npc->OnStatePowerUp() : 0;
    // With timeOut 4 at time 10, the slice ends between 12 and 14.
    cacheTime = engine::Time::time() + engine::Random::Range(timeOut / 2, timeOut);
    flag = false;
}

void NpcPowerUpFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    float clock = engine::Time::time();
    if (clock < cacheTime) {
        fighter->UpdateBuff();
        return;
    }
    if (flag) return;
    // Latches the decision: once PowerUp is cleared, later updates do nothing until the state is
    // entered again.
    flag = true;
    NPCController* npc = NPCController::THIS.Get();
    if (npc && npc->currentNpcState == NPCState::PowerUp) {
        // A renewed slice reuses the timeOut from entry and only draws a new end; UpdateBuff
        // resumes at the next update.
        cacheTime = clock + engine::Random::Range(timeOut / 2, timeOut);
        flag = false;
    } else {
        fighter->SetBool(FighterParam::PowerUp, false);
    }
}

void NpcPowerUpFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    fighter->ExitBuff();
    NpcBaseFMS::OnStateExit(animator, info);
}
