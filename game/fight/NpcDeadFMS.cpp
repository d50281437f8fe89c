/*
 * Times the computer's death state: entry calls EnterDead and sets a deadline, and the first
 * update past it sends the camera to the PlayerController's object. Exit adds nothing to the
 * common one of NpcBaseFMS.
 */
#include "game/fight/NpcDeadFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

NpcDeadFMS::NpcDeadFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    timeDead = fields.GetFloat("timeDead", 0);
}

void NpcDeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterDead();
    // An absolute time: with `timeDead` 2 and entry at 30 s, the camera moves on the first update
    // after 32 s.
    time = engine::Time::time() + timeDead;
    flag = false;
}

void NpcDeadFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    if (!flag && engine::Time::time() > time) {
        // Set before the move so that later updates in this state do not repeat it.
        flag = true;
        PlayerController* winner = PlayerController::THIS.Get();
        fighter->MoveCameraToWinner(winner ? &winner->gameObject() : nullptr);
    }
}

void NpcDeadFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    (void)fighter;
    // Keeps the OutFlagState call that the common exit makes.
    NpcBaseFMS::OnStateExit(animator, info);
}
