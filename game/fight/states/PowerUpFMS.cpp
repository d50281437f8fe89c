#include "game/fight/states/PowerUpFMS.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"

PowerUpFMS::PowerUpFMS(const engine::BehaviourFields& fields) : BaseFMS(fields) {
    (void)fields;
}

void PowerUpFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterBuff();
}

void PowerUpFMS::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->UpdateBuff();
}

void PowerUpFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        return;
    }
    fighter->ExitBuff();
}
