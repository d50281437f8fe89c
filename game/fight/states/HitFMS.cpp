#include "game/fight/states/HitFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

HitFMS::HitFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void HitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    timeHit = engine::Time::time() + fighter->TimeLoopHit();
    fighter->EnterHit();
}

void HitFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    if (engine::Time::time() > timeHit) fighter->SetInt("Hit", 0);
}

void HitFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitHit();
}
