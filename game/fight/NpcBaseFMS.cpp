#include "game/fight/NpcBaseFMS.h"

#include "engine/core/GameObject.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"

NpcBaseFMS::NpcBaseFMS(const engine::BehaviourFields& fields)
    : animationClip(fields.GetString("animationClip")), loop(fields.GetBool("loop", false)) {}

void NpcBaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)info;
    if (!baseBehavior) baseBehavior = animator.gameObject().GetComponent<BaseController>();
    if (BaseController* fighter = baseBehavior.Get()) trackEntry = fighter->PlayClip(animationClip, loop);
}

void NpcBaseFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    if (NPCController* npc = NPCController::THIS.Get()) npc->OutFlagState();
}
