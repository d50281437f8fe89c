/*
 * Runs the death state as a one-shot timer: entry calls EnterDead and sets a deadline, and the
 * first update past it moves the camera to the NPCController's object.
 */
#include "game/fight/DeadFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"
#include "game/fight/PlayerController.h"

DeadFMS::DeadFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    timeDead = fields.GetFloat("timeDead", 0);
}

void DeadFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterDead();
    // `time` holds the deadline, not a duration: entering at 10 s with `timeDead` 1.5 moves the
    // camera on the first update after 11.5 s.
    time = engine::Time::time() + timeDead;
    // Rearmed on each entry, since the same behaviour object may be entered again.
    flag = false;
}

void DeadFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    if (!flag && engine::Time::time() > time) {
        flag = true;
        NPCController* winner = NPCController::THIS.Get();
        // With no winner registered the call is still made, with a null target.
        fighter->MoveCameraToWinner(winner ? &winner->gameObject() : nullptr);
    }
}
