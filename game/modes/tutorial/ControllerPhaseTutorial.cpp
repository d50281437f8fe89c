/*
 * Freezes the fighter on its own object at creation and, on request, forces its attack state every
 * frame.
 */
#include "game/modes/tutorial/ControllerPhaseTutorial.h"

#include "engine/core/GameObject.h"
#include "game/fight/fighter/NPCController.h"

TutorialPhase* ControllerPhaseTutorial::AddTo(engine::GameObject& copy) const {
    return copy.AddComponent<ControllerPhaseTutorial>();
}

void ControllerPhaseTutorial::Awake() {
    THIS = this;
    if (NPCController* npc = GetComponent<NPCController>()) npc->isTutorialFreezee = true;
}

void ControllerPhaseTutorial::Update() {
    if (!shootForever) return;
    if (NPCController* npc = GetComponent<NPCController>()) {
        // Both states are rewritten on each update, so that a change made elsewhere does not end
        // the attack.
        npc->currentNpcState = NPCState::AttackCombo;
        npc->nextNpcState = NPCState::AttackCombo;
    }
}
