#include "game/fight/NpcBaseFMS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/fight/BaseController.h"
#include "game/fight/NPCController.h"

NpcBaseFMS::NpcBaseFMS(const engine::BehaviourFields& fields)
    : animationClip(fields.GetString("animationClip")), loop(fields.GetBool("loop", false)) {}

void NpcBaseFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    if (!baseBehavior) baseBehavior = animator.gameObject().GetComponent<BaseController>();
    BaseController* fighter = baseBehavior.Get();
    if (!fighter) return;
    ENGINE_TRACE("state_enter", {"fighter", static_cast<int>(fighter->characterName)}, {"side", fighter->SideName()},
                 {"state", info.name});
    trackEntry = fighter->PlayClip(animationClip, loop);
}

void NpcBaseFMS::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
    if (NPCController* npc = NPCController::THIS.Get()) npc->OutFlagState();
}
