/*
 * Adds the dash's collider and effect handling around the kit's ultimate, and a two-step Skill3
 * that holds the opponent before firing. Animation events drive the steps in between, through the
 * names registered in Class.
 */
#include "game/fighters/player/CullerController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void CullerController::EnterInitUltimate() {
    MoveKit::EnableCollider(*this, "colliderUltimate", false);
    KitFighter::EnterInitUltimate();
}

// The charge effect rode the dash as its projectile; the exit puts it away
// (the kit's exit ends the dash's invulnerability).
void CullerController::ExitUltimate() {
    if (parTuluc) parTuluc->SetActive(false);
    KitFighter::ExitUltimate();
}

void CullerController::Skill3() {
    MoveKit::HoldTarget(*this);
    // OtherRelease carries no key of its own, so the template field skill3Tag names the
    // projectile.
    MoveKit::Release(*this, OtherRelease, EffectEnumName(skill3Tag));
}

FighterClass CullerController::Class() {
    return FighterClass::Of<CullerController>(
        "CullerController", true,
        [] {
            RegisterStrikeEvents();
            using engine::AnimationEvents;
            // TeleEffect starts the ultimate's dash here, not a teleport. TuLucSkill3 shows the
            // charge effect that the other skill's row leaves out with ChargeEffect::None.
            AnimationEvents::Register<CullerController>("TeleEffect", &CullerController::TeleEffect);
            AnimationEvents::Register<CullerController>("TuLucSkill3", &CullerController::TuLucSkill3);
        },
        {{"skill3Tag", &FieldOf<CullerController, &CullerController::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill", "colliderUltimate"}, {"DmgToTargetPush"});
}
