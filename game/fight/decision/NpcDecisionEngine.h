#pragma once
// The decision engine of the computer's fighter: its set-up by fight mode and
// difficulty, the situation check (danger, range, mana), the decision step on
// the difficulty's tables, and the actions that turn the chosen NPCState into
// the animation parameters the player's buttons would set. It keeps no state
// of its own: everything lives in the NPCController fields it works on, so it
// is made on the spot (NpcDecisionEngine(npc).Step()).
#include "game/core/DecisionTable.h"
#include "game/core/FightMode.h"
#include "game/core/ModeNpc.h"
#include "game/core/NPCState.h"

class NPCController;

class NpcDecisionEngine {
public:
    explicit NpcDecisionEngine(NPCController& npc) : npc_(npc) {}

    // ---- Set-up at creation ---------------------------------------------------
    // The opponent's record, health and mana by fight mode, the difficulty's
    // parameter set and damage factor, the mana bands and the bars.
    void SetUp();
    // The difficulty of a fight of that mode, read from the records.
    static ModeNpc DifficultyOf(FightMode mode);
    // The computer's damage factor for a difficulty (story, versus, tournament).
    static float DamageFactorOf(ModeNpc mode);

    // ---- The engine's frame ---------------------------------------------------
    // After the fighter base's frame work: nothing when dead, won or held by
    // the tutorial; else the situation check (or the end of Thinking) and the
    // action step.
    void Step();
    void CheckStateNPC();
    // The decision step on table `indexState`.
    void ChangeState(DecisionTable indexState);
    // Whether the decision step takes an action it rolled.
    bool Accepts(NPCState state);
    void GoNextState();
    void CompleteState();

    // ---- Actions ----------------------------------------------------------------
    void Thinking();
    void Move();
    void InputCombo();
    void InputSkillShoot();
    void InPutUltimate();
    void InPutAnotherSkill();
    void InputPowerUp();
    void InPutDefense();
    void InputTranformMode();
    void InputDash();
    // Animation-event operations: chain the next shot or end the shooting;
    // drop the guard.
    void NextShoot();
    void OutDefense();
    // The guard state's check: keep guarding while a shot or skill is near,
    // by the set's chance.
    bool CheckShouldBeDefense();

    // ---- Sensors and tests ------------------------------------------------------
    bool IsDangerShoot() const;        // a player's ki blast ("OfPlayer") within rangeDangerShoot
    bool IsDangerSkill() const;        // any collider on layerSkill within rangeDangerSkill
    bool IsDangerPlayerCombo() const;  // the player's hit box within half of rangeDangerComboAtk
    bool IsDangerAttack() const;       // the opponent closer than rangeDangerComboAtk
    bool IsLowMana() const;
    bool IsMediumMana() const;
    // 0 low, 1 medium, 2 high.
    int ManaBand() const;
    // A uniform draw from 0 to 100 falls below `percent`.
    static bool CheckPercentValue(float percent);
    bool CanTranformMode() const;

private:
    void SpendMana(float cost);
    void ShowMana();
    void SetBoth(NPCState state);

    NPCController& npc_;
};
