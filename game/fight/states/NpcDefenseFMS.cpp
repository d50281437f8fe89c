/*
 * Holds the computer's guard with two deadlines set on entry: timeCanDefense turns isDefending on
 * once, and cacheTime is when CheckShouldBeDefense is asked. A yes moves cacheTime on; otherwise
 * the Defense parameter goes to 2. Exit calls ExitDefense before the common computer exit.
 */
#include "game/fight/states/NpcDefenseFMS.h"

#include "engine/core/Time.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/NPCController.h"

NpcDefenseFMS::NpcDefenseFMS(const engine::BehaviourFields& fields) : NpcBaseFMS(fields) {
    runStateTime = fields.GetFloat("runStateTime", 1.0f);
}

void NpcDefenseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    NpcBaseFMS::OnStateEnter(animator, info);
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    cacheTime = engine::Time::time() + runStateTime;
    timeCanDefense = engine::Time::time() + 0.06f;
    flag = false;
    fighter->EnterDefense();
}

void NpcDefenseFMS::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    float clock = engine::Time::time();
    if (!flag && clock >= timeCanDefense) {
        flag = true;
        fighter->isDefending = true;
    }
    if (clock >= cacheTime) {
        NPCController* npc = NPCController::THIS.Get();
        // With runStateTime 1 and entry at 10 s, the first question comes at about 11 s and a yes
        // puts the next at about 12 s. After a no, cacheTime stays put, so the question repeats
        // each update until the state is left.
        if (npc && npc->CheckShouldBeDefense()) cacheTime = clock + runStateTime;
        else fighter->SetInt(FighterParam::Defense, 2);
    }
}

void NpcDefenseFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) {
        NpcBaseFMS::OnStateExit(animator, info);
        return;
    }
    fighter->ExitDefense();
    NpcBaseFMS::OnStateExit(animator, info);
}
