#pragma once
// The player's fighter: base of every playable fighter class.
#include "engine/core/Object.h"
#include "game/fight/BaseController.h"

class PlayerController : public BaseController {
public:
    // The player's fighter of the running fight (the newest overwrites it).
    static engine::Weak<PlayerController> THIS;

    // ---- Own fields -------------------------------------------------------------
    float timeTuLuc = 1;  // reserved
    float MaxPower = 0;   // mana maximum of this fight

    // ---- Overrides of the fighter base --------------------------------------
    void OnAwake() override;
    void OnUpdate() override;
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
    void ReadInput();
};
