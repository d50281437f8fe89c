/*
 * Keeps the player's fighter's health and mana, and joins the base fighter to the tutorial steps,
 * traces and bars. Input is read before the base frame work, so that work sees the current frame's
 * buttons. Mana is held against MaxPower, which is separate from the record's maximum while the
 * tutorial is unfinished.
 */
#include "game/fight/fighter/PlayerController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

engine::Weak<PlayerController> PlayerController::THIS;

void PlayerController::OnAwake() {
    THIS = this;
    // Only the key's presence counts, not its value.
    isCompleteTutorial = engine::Prefs::HasKey("Tutorial");
    SetGhost(false);
    currentMana = 0;
    MaxPower = isCompleteTutorial ? privateData.maxPower : TutorialMaxPower;
    // A transformed form skips this: it starts at 0 mana and SetInfoTranform gives it its health.
    if (!isTransformMode) {
        isRight = true;
        maxHealth = currentHealth = privateData.maxHp;
        currentMana = MaxPower * StartPowerShare;
    }
    TraceMana("start");
    SetUpFightSide();
}

void PlayerController::OnUpdate() {
    ReadInput();
    BaseController::OnUpdate();
}

void PlayerController::GetHit(float dmg, bool knockBack, bool push, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                              bool isHitByCombo) {
    // Called before the base hit, so it reads isDefending as it stood when the hit arrived.
    GuardTutorialStep();
    BaseController::GetHit(dmg, knockBack, push, isLoopHit, ignoreDef, timeLoopHit, isHitByCombo);
    RefreshHealthUI();
}

void PlayerController::SetInfoTranform(float percentHp) {
    const float before = currentHealth;
    maxHealth = privateData.maxHp;
    // Must come between the two health lines: a boost lifts 1000 to 1300, and half of that is then
    // 650.
    ApplyTransformBoosts();
    currentMana = 0;
    currentHealth = maxHealth * percentHp;
    if (isCompleteTutorial) MaxPower = privateData.maxPower;
    TraceHealth(currentHealth - before, "transform");
    TraceMana("transform");
    ShowTransformedBars();
}

void PlayerController::UpdateBuff() {
    // Sees the mana before this frame's gain, hence the separate report below when the maximum is
    // reached.
    ChargeTutorialSteps();
    EnterBuff();
    // Charging is three times as fast until the tutorial is completed.
    currentMana += generalData.speedPowerUp * engine::Time::deltaTime() * (isCompleteTutorial ? 1.0f : 3.0f);
    if (currentMana >= MaxPower) {
        currentMana = MaxPower;
        SetBool(FighterParam::PowerUp, false);
        // The charge state ends at once here: the full mana is reported in the frame it is reached.
        FullChargeTutorialStep();
    }
    TraceMana("charge");
    RefreshManaUI();
}

void PlayerController::HitToIcreaseEnergy(float numberInc) {
    currentMana = std::min(currentMana + numberInc, MaxPower);
    TraceMana("hit");
    RefreshManaUI();
}

bool PlayerController::CanShoot() const { return currentMana >= generalData.consumerMpShoot; }
bool PlayerController::IsFullPower() const { return currentMana >= MaxPower; }
bool PlayerController::CanDash() { return currentMana >= generalData.consumerMpDash; }
bool PlayerController::CanUltilmate() { return currentMana >= generalData.consumerMpUltimate; }
bool PlayerController::CanAnotherSkill() { return currentMana >= generalData.consumerMpAnotherSkill; }
bool PlayerController::CanTranformerSkill() { return currentMana >= MaxPower; }
