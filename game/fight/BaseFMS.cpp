/*
 * Gives the fighter's states their common entry: find the fighter on the animator's object, then
 * play the configured clip on it and keep the track entry.
 */
#include "game/fight/BaseFMS.h"

#include "engine/core/GameObject.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"

BaseFMS::BaseFMS(const engine::BehaviourFields& fields)
    : animationClip(fields.GetString("animationClip")), loop(fields.GetBool("loop", false)) {}

void BaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)info;
    // The lookup is repeated only while the weak reference is empty.
    if (!baseBehavior) baseBehavior = animator.gameObject().GetComponent<BaseController>();
    if (BaseController* fighter = baseBehavior.Get()) trackEntry = fighter->PlayClip(animationClip, loop);
}
