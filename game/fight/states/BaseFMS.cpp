/*
 * Finds the fighter on the animator's object and plays the state's clip on it, keeping the
 * returned track entry.
 */
#include "game/fight/states/BaseFMS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/fight/fighter/BaseController.h"

BaseFMS::BaseFMS(const engine::BehaviourFields& fields)
    : animationClip(fields.GetString("animationClip")), loop(fields.GetBool("loop", false)) {}

void BaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // The lookup runs only while the weak pointer is empty, so later entries reuse the binding and
    // a failed lookup is tried again on the next entry.
    if (!baseBehavior) baseBehavior = animator.gameObject().GetComponent<BaseController>();
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    ENGINE_TRACE("state_enter", {"fighter", static_cast<int>(fighter->characterName)}, {"side", fighter->SideName()},
                 {"state", info.name});
    trackEntry = fighter->PlayClip(animationClip, loop);
}
