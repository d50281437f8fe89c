#include "game/fight/states/NpcHitFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

NpcHitFMS::NpcHitFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    (void)fields;
}

void NpcHitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    timeHit = engine::Time::time() + fighter->TimeLoopHit();
    fighter->EnterHit();
    flag = false;
}

void NpcHitFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    if (!flag && engine::Time::time() > timeHit) {
        flag = true;
        fighter->SetInt("Hit", 0);
    }
}

void NpcHitFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    NpcBaseFMS::OnStateExit(animator, info);
    fighter->ExitHit();
}
