/*
 * Sets the hit deadline on entry and returns Hit to 0 on the first update past it.
 */
#include "game/fight/states/NpcHitFMS.h"

#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"

void NpcHitFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    timeHit = engine::Time::time() + fighter->TimeLoopHit();
    fighter->EnterHit();
    flag = false;
}

void NpcHitFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    // flag limits this to one write per entry, so a Hit value set later in the same stay is not
    // cleared here.
    if (!flag && engine::Time::time() > timeHit) {
        flag = true;
        fighter->SetInt(FighterParam::Hit, 0);
    }
}
