/*
 * Runs one combo hit of the computer: entry opens a window of runStateTime, updates inside it
 * sample the range, and the first update after it chains or ends the attack. flag keeps that
 * decision to one per entry.
 */
#include "game/fight/states/NpcAttackFMS.h"

#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"

NpcAttackFMS::NpcAttackFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    isPushTarget = fields.GetBool("isPushTarget", false);
    indexCombo = fields.GetInt("indexCombo", 0);
    runStateTime = fields.GetFloat("runStateTime", 0.1f);
}

void NpcAttackFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    isCanNextCombo = false;
    flag = false;
    cacheTime = engine::Time::time() + runStateTime;
    fighter->EnterAttack(isPushTarget, indexCombo);
}

void NpcAttackFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    NPCController* npc = NPCController::THIS.Get();
    if (engine::Time::time() < cacheTime) {
        // Each sample replaces the last, so the final one counts: with a 0.1 s window, in range at
        // 0.05 s but out at 0.09 s means no chain.
        if (npc) isCanNextCombo = npc->IsInRangeAttack();
        return;
    }
    if (flag) return;
    flag = true;
    // This clip neither chains nor ends the attack here; its ExitAttack comes from OnStateExit.
    if (animationClip == "attack5") return;
    if (!isCanNextCombo) {
        fighter->ExitAttack();
    } else {
        isCanNextCombo = false;
        fighter->SetBool(FighterParam::CanCombo, true);
    }
}

void NpcAttackFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    // The base exit runs even without a fighter, because it works on NPCController::THIS instead.
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    if (animationClip == "attack5") fighter->ExitAttack();
    else if (NPCController* npc = NPCController::THIS.Get()) npc->OutAttacking();
    NpcBaseFMS::OnStateExit(animator, info);
}
