/*
 * Freezes the fighter on its own object at creation and, while asked to, rewrites that fighter's
 * state on each update.
 */
#include "game/modes/ControllerPhaseTutorial.h"

#include "game/fight/fighter/NPCController.h"

void ControllerPhaseTutorial::Awake() {
    THIS = this;
    if (NPCController* npc = GetComponent<NPCController>()) npc->isTutorialFreezee = true;
}

void ControllerPhaseTutorial::Update() {
    if (!shootForever) return;
    if (NPCController* npc = GetComponent<NPCController>()) {
        // Both states are written, so whatever the fighter chose for now or next is replaced at
        // the next update.
        npc->currentNpcState = NPCState::AttackCombo;
        npc->nextNpcState = NPCState::AttackCombo;
    }
}
