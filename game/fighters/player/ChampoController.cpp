#include "game/fighters/player/ChampoController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void ChampoController::ExitInitUltimate() {
    TeleportStrikeFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(false);  // the ultimate fires nothing from it
}

FighterClass ChampoController::Class() {
    return FighterClass::Of<ChampoController>(
        "ChampoController", true, [] { RegisterTeleportEvents(); }, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {PushStrike.effect, "Effect"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
