#pragma once
// The player's fighter: base of every playable fighter class.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/fight/fighter/BaseController.h"

class PlayerController : public BaseController {
public:
    // The player's fighter of the running fight (the newest overwrites it).
    static engine::Weak<PlayerController> THIS;

    // Until the tutorial is completed: the mana maximum, the share of it a
    // fighter starts with, and the mark of the tutorial's first charge step.
    static constexpr float TutorialMaxPower = 400.0f;
    static constexpr float StartPowerShare = 0.5f;
    static constexpr float TutorialChargeMark = 350.0f;

    // ---- Own fields -------------------------------------------------------------
    float timeTuLuc = 1;  // reserved
    float MaxPower = 0;   // mana maximum of this fight

    PlayerController() { stepKind_ = StepKind::Player; }

    // ---- Overrides of the fighter base --------------------------------------
    void OnAwake() override;
    // ReadInput, then the base frame work.
    void OnUpdate() final;
    void GetHit(float dmg, bool isKnockBack, bool isPush, bool isLoopHit, bool ignoreDef, float timeLoopHit,
                bool isHitByCombo) override;
    void SetInfoTranform(float percentHp) override;
    void UpdateBuff() override;
    void HitToIcreaseEnergy(float numberInc) override;
    bool CanDash() override;
    bool CanUltilmate() override;
    bool CanAnotherSkill() override;
    bool CanTranformerSkill() override;

    // ---- Mana checks ------------------------------------------------------------
    bool CanShoot() const;
    bool IsFullPower() const;

    // ---- Input (joystick and the eight buttons) --------------------------------
    // Read by OnUpdate before the base frame work; added with the player input.
    // Virtual for a fighter that reads no buttons (OnUpdate is final).
    virtual void ReadInput();

    // ---- Player input and mana, revive, tutorial fight (PlayerControllerInput.cpp)
    // The eight button handlers, called by ReadInput only.
    void InputPowerUp();
    void InputSkillShoot();
    void InputCombo();
    void InputDash();
    void InputChangeTranform();
    void InputDefense();
    void InPutUltimate();
    void InPutAnotherSkill();
    // The fight-side set-up at creation: bars, transform button, pre-fight boosts.
    void SetUpFightSide();
    // A new form's pre-fight boosts (between its maximum health and its health), and its bars.
    void ApplyTransformBoosts();
    void ShowTransformedBars();
    // Mana bar and skill buttons after a mana change; health bar after a hit.
    void RefreshManaUI();
    void RefreshHealthUI();
    // The tutorial's steps of the charge (each charge frame, and the frame it fills the mana) and of a guarded hit.
    void ChargeTutorialSteps();
    void FullChargeTutorialStep();
    void GuardTutorialStep();
    // The revive: the record's maximum health times `percent` (0.5 from the result screens).
    void RegenPercentHp(float percent);
    // The tutorial's real fight.
    void BeforeCompleteTut(engine::Vector3 pos);
    void ReStartTutorial();

private:
    engine::Routine IeResetPose();
    void SpendMana(float cost);
    static void NotEnoughMana();
};
