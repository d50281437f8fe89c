/*
 * Runs the computer's fighter by layering its decisions over the base fighter. Each frame does the
 * base work first, then one decision step, and a fresh NpcDecisionEngine is wrapped around this
 * object for each call, so what must last between frames lives in the controller. Exits from
 * fighting states hand control back by resetting the decision state, usually to None. Mana and
 * health changes made here are sent on to NpcUIInfor when it exists.
 */
#include "game/fight/fighter/NPCController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/fight/fighter/FightLinks.h"
#include "game/fight/decision/NpcDecisionEngine.h"
#include "game/fight/hud/NpcUIInfor.h"

engine::Weak<NPCController> NPCController::THIS;

void NPCController::OnAwake() {
    THIS = this;
    NpcDecisionEngine(*this).SetUp();
    TraceMana("start");
}

void NPCController::OnUpdate() {
    BaseController::OnUpdate();
    DecisionStep();
}

void NPCController::DecisionStep() { NpcDecisionEngine(*this).Step(); }

void NPCController::NextShoot() { NpcDecisionEngine(*this).NextShoot(); }

void NPCController::OutDefense() { NpcDecisionEngine(*this).OutDefense(); }

// Writing both leaves no older choice waiting in the next state.
void NPCController::SetNpcState(NPCState state) {
    currentNpcState = state;
    nextNpcState = state;
}

void NPCController::GetHit(float dmg, bool knockBack, bool push, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                           bool isHitByCombo) {
    // A dead fighter stops here, before the base call, so late hits neither move its bar nor show
    // a combo.
    if (isDead) return;
    BaseController::GetHit(dmg, knockBack, push, isLoopHit, ignoreDef, timeLoopHit, isHitByCombo);
    if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) {
        bars->ChangeValueHP(currentHealth);
        bars->ShowCombo();
    }
}

// percentHp is a fraction: with a record of 1000 health, 0.5 gives 500 of 1000 after the tutorial,
// but 150 of 300 before it.
void NPCController::SetInfoTranform(float percentHp) {
    const float before = currentHealth;
    currentMana = 0;
    NpcUIInfor* bars = NpcUIInfor::THIS.Get();
    if (isCompleteTutorial) {
        maxHealth = privateData.maxHp;
        currentHealth = privateData.maxHp * percentHp;
        if (bars) bars->StatValue(privateData.maxHp, privateData.maxPower);
    } else {
        maxHealth = privateData.maxHp * 0.3f;
        currentHealth = maxHealth * percentHp;
        if (bars) bars->StatValue(maxHealth, privateData.maxPower);
        // Set after the reduced health is worked out, so a later call takes the full-health
        // branch.
        isCompleteTutorial = true;
    }
    if (bars) {
        bars->ChangeValueHP(currentHealth);
        bars->ChangeValueMP(currentMana);
    }
    // The trace gets the signed change: going from 200 to 500 health reports 300.
    TraceHealth(currentHealth - before, "transform");
    TraceMana("transform");
}

void NPCController::ExitBuff() {
    BaseController::ExitBuff();
    SetNpcState(NPCState::None);
    flagPowerUp = false;
}

void NPCController::ExitHit() {
    isHitting = false;
    // While Hit is still nonzero only isHitting is cleared; the controls, flags and decision state
    // wait for a later exit that finds it at 0.
    if (GetInt(FighterParam::Hit) != 0) return;
    ReleaseControls();
    isLockMove = false;
    flagUltimate = false;
    SetGhost(false);
    // A hit can end a guard without ExitDefense, so the guard's locks are dropped here too; a
    // leftover isUsingSkill would make CanDash and the skill checks refuse.
    if (isDefending) {
        isDefending = false;
        isLockMove = false;
        isUsingSkill = false;
    }
    isKnockPush = false;
    isKnockBack = false;
    SetBool(FighterParam::CanCombo, false);
    SetBodyVelocity({0, 0});
    // In the frozen tutorial the fighter goes to Thinking instead of None, and the hit is reported
    // as a tutorial step.
    if (isTutorialFreezee) {
        SetNpcState(NPCState::Thinking);
        FightLinks::TutorialConditionAttack();
    } else {
        SetNpcState(NPCState::None);
    }
}

void NPCController::ExitDefense() {
    BaseController::ExitDefense();
    flagDefense = false;
    SetNpcState(NPCState::None);
}

void NPCController::ExitShoot() {
    // The shot chain starts again from 0, and the window for a chained shot is closed.
    indexShoot = 0;
    isLockMove = false;
    isUsingSkill = false;
    isCanNextShoot = false;
    flagShoot = true;
    SetNpcState(NPCState::None);
}

void NPCController::ExitDash() {
    BaseController::ExitDash();
    flagDash = false;
    isUsingSkill = false;
    SetNpcState(NPCState::None);
}

void NPCController::ExitAttack() {
    BaseController::ExitAttack();
    SetNpcState(NPCState::None);
}

void NPCController::OutAttacking() {
    // While CanCombo is set the state is kept, so a running combo is not broken by a new decision;
    // ExitAttack resets it without this test.
    if (!GetBool(FighterParam::CanCombo)) SetNpcState(NPCState::None);
}

void NPCController::UpdateBuff() {
    EnterBuff();
    // Scaled by frame time, so the charge rate does not depend on the frame rate: speed 100 over
    // 0.02 s adds 2 mana.
    currentMana += generalData.speedPowerUp * engine::Time::deltaTime();
    if (currentMana >= privateData.maxPower) {
        currentMana = privateData.maxPower;
        SetBool(FighterParam::PowerUp, false);
    }
    TraceMana("charge");
    if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) bars->ChangeValueMP(currentMana);
}

void NPCController::HitToIcreaseEnergy(float numberInc) {
    // Capped at the record's maximum: 390 plus 30 with a maximum of 400 gives 400.
    currentMana = std::min(currentMana + numberInc, privateData.maxPower);
    TraceMana("hit");
    if (NpcUIInfor* bars = NpcUIInfor::THIS.Get()) bars->ChangeValueMP(currentMana);
}

// Unlike the three checks below, this ignores isUsingSkill, so it can also answer during a skill.
bool NPCController::CanShoot() const { return currentMana >= generalData.consumerMpShoot; }
bool NPCController::CanDash() { return !isUsingSkill && currentMana >= generalData.consumerMpDash; }
bool NPCController::CanUltilmate() { return !isUsingSkill && currentMana >= generalData.consumerMpUltimate; }
bool NPCController::CanAnotherSkill() { return !isUsingSkill && currentMana >= generalData.consumerMpAnotherSkill; }

bool NPCController::IsInRangeAttack() const {
    // Measures to the stored savePosTarget, so the answer is only as fresh as that position. A
    // distance equal to the range counts as outside.
    return engine::Vector3::Distance(transform().position(), savePosTarget) <
           paramForModeNpc.rangeAttack;
}

bool NPCController::CheckShouldBeDefense() { return NpcDecisionEngine(*this).CheckShouldBeDefense(); }

float NPCController::OnStateMove() const {
    switch (currentNpcState) {
        case NPCState::MoveFollow: return paramForModeNpc.maxTimeMoveFollow;
        case NPCState::MoveDodge: return paramForModeNpc.maxTimeMoveDodge;
        case NPCState::MoveFarAway: return paramForModeNpc.maxTimeMoveFarAway;
        // States that are not one of the three moves have no move time.
        default: return 0;
    }
}

void NPCController::OnExitMove() {
    horizontal = 0;
    verticle = 0;
    flagMove = false;
    // Only a move state is reset; if another state was set while the fighter was moving, it
    // survives this exit.
    if (currentNpcState == NPCState::MoveFollow || currentNpcState == NPCState::MoveDodge ||
        currentNpcState == NPCState::MoveFarAway)
        SetNpcState(NPCState::None);
}
