/*
 * Runs the computer's dash: entry binds the fighter, starts the clip and calls EnterDash; exit
 * calls OutFlagState through NpcBaseFMS and then ExitDash.
 */
#include "game/fight/states/NpcDashFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

NpcDashFMS::NpcDashFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcDashFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterDash();
}

void NpcDashFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        // Without a fighter the base exit still has to run, since OutFlagState goes to
        // NPCController::THIS and not to baseBehavior.
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    NpcBaseFMS::OnStateExit(animator, info);
    fighter->ExitDash();
}
