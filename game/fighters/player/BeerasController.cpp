/*
 * The ultimate's projectiles are tracked in listSkillKame from charge to exit: EnterInitUltimate
 * parks them, Skill2 fires them at savePosTarget and ExitUltimate drops those left.
 */
#include "game/fighters/player/BeerasController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void BeerasController::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    MoveKit::Park(*this, Parked, Points(), listSkillKame);
}

void BeerasController::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    if (parTuluc) parTuluc->SetActive(true);
}

// Projectiles a cut-short ultimate never sent are put away.
void BeerasController::ExitUltimate() {
    // Calls PlayerController directly, not the kit's exit, so the drop runs before Exit for the
    // slot.
    PlayerController::ExitUltimate();
    MoveKit::DropParked(Parked, listSkillKame);
    Exit(MoveSlot::Ultimate);
}

void BeerasController::Skill2() {
    const auto points = Points();
    // Projectile k leaves from point k; a missing point skips its projectile, not the other one.
    for (int k = 0; k < ParkedCount; ++k)
        if (points[k]) MoveKit::FireParkedAt(*this, Parked, listSkillKame[k], *points[k], savePosTarget);
}

FighterClass BeerasController::Class() {
    return FighterClass::Of<BeerasController>(
        "BeerasController", true, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {Parked.key, "Projectile"}, {OtherRelease.key, "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "pointSkill2"});
}
