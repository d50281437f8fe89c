// NPCController: its side of the tutorial's real fight.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/hud/NpcUIInfor.h"

void NPCController::BeforeCompleteTut(engine::Vector3 pos) {
    SetNpcState(NPCState::None);
    // Kept for the trace, which needs the change and not the new value.
    const float before = currentHealth;
    maxHealth = currentHealth = privateData.maxHp * 0.3f;
    TraceHealth(currentHealth - before, "tutorial");
    if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) {
        bars->StatValue(maxHealth, privateData.maxPower);
        bars->ChangeValueHP(currentHealth);
    }
    // Stays set until IeTutorialRelease clears it.
    isFreezeeControll = true;
    transform().SetPosition(pos);
    StartCoroutine(IeTutorialPose());
}

engine::Routine NPCController::IeTutorialPose() {
    co_await engine::WaitSeconds(0.05f);
    // The flip in y and the half turn about z together mirror x: point (1, 2) becomes (1, -2),
    // then (-1, 2).
    transform().SetLocalScale({1, -1, 1});
    transform().SetEulerAngles({0, 0, 180});
}

void NPCController::RestartTutorial() {
    isCompleteTutorial = true;
    // Cleared at once, so a hit ending during the release delay already leads to None, not
    // Thinking.
    isTutorialFreezee = false;
    StartCoroutine(IeTutorialRelease());
}

engine::Routine NPCController::IeTutorialRelease() {
    co_await engine::WaitSeconds(1.0f);
    isFreezeeControll = false;
}
