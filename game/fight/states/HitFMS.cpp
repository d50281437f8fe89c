/*
 * Sets a deadline on entry and returns the Hit parameter to 0 once it has passed.
 */
#include "game/fight/states/HitFMS.h"

#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"

void HitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    timeHit = engine::Time::time() + fighter->TimeLoopHit();
    fighter->EnterHit();
}

void HitFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    // Nothing limits this to one write, so it sets 0 on each update after timeHit until the state
    // is left.
    if (engine::Time::time() > timeHit) fighter->SetInt(FighterParam::Hit, 0);
}
