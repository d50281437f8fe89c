#pragma once
// The computer's fighter: base of every computer fighter class, with its
// decision engine's state.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/ParamForModeNpc.h"
#include "game/fight/fighter/BaseController.h"
#include "game/core/NPCState.h"

class NPCController : public BaseController {
public:
    // The computer's fighter of the running fight (the newest overwrites it).
    static engine::Weak<NPCController> THIS;

    // ---- Own fields, in declared order ----------------------------------------
    ParamForModeNpc paramForModeNpc;
    int layerShoot = 0;    // template
    int layerSkill = 0;    // template
    int layerBoxAtk = 0;   // template
    float lowMana = 0;
    float mediumMana = 0;
    float cacheTimeThinking = 0;
    bool flagUltimate = false;
    bool flagOtherSKill = false;
    bool flagTranformMode = false;
    bool flagThinking = false;
    bool flagShoot = false;
    bool flagPowerUp = false;
    bool flagDefense = false;
    bool flagMove = false;
    bool flagChangeState = false;
    bool flagDash = false;
    float directionMoveDodge = 1;
    NPCState currentNpcState = NPCState::None;
    NPCState nextNpcState = NPCState::None;
    bool isTutorialFreezee = false;
    ElementDataCharacter elementData;

    NPCController() { stepKind_ = StepKind::Npc; }

    // ---- Overrides of the fighter base --------------------------------------
    void OnAwake() override;
    // The base frame work, then DecisionStep.
    void OnUpdate() final;
    void GetHit(float dmg, bool isKnockBack, bool isPush, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                bool isHitByCombo) override;
    void SetInfoTranform(float percentHp) override;
    void ExitBuff() override;
    void ExitHit() override;
    void ExitDefense() override;
    void ExitShoot() override;
    void ExitDash() override;
    void ExitAttack() override;
    void UpdateBuff() override;
    void HitToIcreaseEnergy(float numberInc) override;
    bool CanDash() override;
    bool CanUltilmate() override;
    bool CanAnotherSkill() override;

    // ---- Operations for the computer family's state behaviours ---------------
    void OutFlagState() { flagChangeState = false; }
    bool IsInRangeAttack() const;
    void OutAttacking();
    bool CheckShouldBeDefense();
    float OnStateMove() const;
    void OnExitMove();
    float OnStatePowerUp() const { return paramForModeNpc.maxTimePowerUp; }

    bool CanShoot() const;
    // Sets both the current and the next decision state.
    void SetNpcState(NPCState state);

    // ---- Decision engine (NpcDecisionEngine) --------------------------------------
    // One step of the decision engine, after the base frame work. Virtual for
    // a fighter that decides nothing (OnUpdate is final).
    virtual void DecisionStep();
    // Animation events: chain the next shot or end the shooting; drop the guard.
    void NextShoot();
    void OutDefense();

    // ---- The tutorial's real fight (NPCControllerTutorial.cpp) --------------------
    // At `pos` with 30 % of the record's health, frozen, then turned to face left.
    void BeforeCompleteTut(engine::Vector3 pos);
    // The tutorial counts as completed; released 1 s later.
    void RestartTutorial();

private:
    engine::Routine IeTutorialPose();
    engine::Routine IeTutorialRelease();
};
