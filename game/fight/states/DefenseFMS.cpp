/*
 * Starts the guard on entry but sets isDefending only from an update, once a short delay has
 * passed.
 */
#include "game/fight/states/DefenseFMS.h"

#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"

DefenseFMS::DefenseFMS(const engine::BehaviourFields& fields) : HookStateFMS(fields) {
    time = fields.GetFloat("time", 0.06f);
}

void DefenseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    fighter->EnterDefense();
    cacheTime = engine::Time::time() + time;
    flag = false;
}

void DefenseFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    // A fighter still flying at the deadline only waits: flag stays false, so the test repeats
    // each update until both knock flags are clear.
    if (engine::Time::time() > cacheTime && !flag && !fighter->isKnockBack && !fighter->isKnockPush) {
        flag = true;
        fighter->isDefending = true;
    }
}
