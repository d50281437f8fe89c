/*
 * Times the computer's walk: entry asks OnStateMove for a maximum and draws a deadline, and an
 * update calls OnExitMove when the opponent is in range or the deadline has passed.
 */
#include "game/fight/states/NpcMoveFMS.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"

void NpcMoveFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    NPCController* npc = NPCController::THIS.Get();
    timeMaxCanMove = npc ? npc->OnStateMove() : 0;
    // A maximum of 4 draws a wait between 2 and 4 s.
    cacheTime = engine::Time::time() + engine::Random::Range(timeMaxCanMove / 2, timeMaxCanMove);
    flagMove = false;
}

void NpcMoveFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    NPCController* npc = NPCController::THIS.Get();
    if (!npc || flagMove) return;
    if (npc->IsInRangeAttack() || engine::Time::time() > cacheTime) {
        flagMove = true;
        npc->OnExitMove();
    }
}

void NpcMoveFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // OnExitMove may already have run from an update, so one stay can call it twice; this call
    // covers a state left before either condition was met.
    if (NPCController* npc = NPCController::THIS.Get()) npc->OnExitMove();
    NpcBaseFMS::OnStateExit(animator, info);
}
