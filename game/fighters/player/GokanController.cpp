#include "game/fighters/player/GokanController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/manager/GameManager.h"

// The strikes may never land (a guard, a dead opponent): the opponent the
// charge left frozen is freed here unless it is in a hit reaction.
void GokanController::ExitUltimate() {
    PlayerController::ExitUltimate();
    MoveKit::ExitSafetyNet(*this, true);
}

void GokanController::ExitOtherSkill() {
    PlayerController::ExitOtherSkill();
    if (GameManager* gm = GameManager::THIS.Get(); gm && gm->objLockController) gm->objLockController->SetActive(false);
    isFreezeeControll = false;
    Exit(MoveSlot::OtherSkill);
}

void GokanController::LeaveAtFeet(BaseController& f) {
    f.canNotTakeDmg = false;
    MoveKit::Release(f, OtherRelease);
}

FighterClass GokanController::Class() {
    return FighterClass::Of<GokanController>(
        "GokanController", true, &RegisterStrikeEvents, {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {OtherRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {Strike.effect, ""},
         {Push.effect, ""}},
        {"shootPoint", "parTulucBurst", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
