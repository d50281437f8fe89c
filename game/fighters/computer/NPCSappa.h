#pragma once
// The computer twin of SappaController: an ultimate left still on the
// player, and an other skill that dashes to the player, punches it away,
// freezes the fight a second time under its own cinematic (eased out, after
// clearing the charge's) and ends that freeze with a beam held 1 s.
#include "game/fighters/player/SappaController.h"

class NPCSappa : public KitFighter<NPCSappa, NPCController> {
public:
    // The ultimate's cinematic is the template's (0.5/0.5); the other skill's
    // charge end hides the ultimate's effect it showed and leaves the player
    // frozen for the punch.
    static constexpr FighterRows Rows{
        .ultimateCharge = {.slot = MoveSlot::Ultimate, .zoom = 2.5f, .turn = EffectTurn::Facing},
        .otherCharge = SappaController::Rows.otherCharge};
    static constexpr ReleaseDef UltimateRelease = SappaController::UltimateRelease;
    static constexpr ReleaseDef OtherRelease = SappaController::OtherRelease;
    static constexpr DashDef Dash = SappaController::Dash;
    static constexpr StrikeDef Punch = OnOwnSource(SappaController::Strike);
    // The second freeze: time stopped until the beam (or the exit of a move
    // cut short), the camera held on the fighter with no timed end.
    static constexpr SlowMotionDef SecondFreeze{.scale = 0};

    void EnterOtherSkill() override { MoveKit::Dash(*this, Dash); }
    void Skill2() override { MoveKit::Release(*this, UltimateRelease); }
    void Skill3() override;
    void DmgToTarget() { MoveKit::Strike(*this, Punch); }
    void Skill3Tuluc();

    static FighterClass Class();
};
