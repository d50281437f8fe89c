/*
 * Carries out the sword swing and the point-blank release, and describes the fighter for the kit.
 * The steps are static and take a BaseController, so a fighter of another class can run them too.
 * Swing turns the sword and its hit box on, and PutSwordAway, called from ExitOtherSkill, turns
 * both off.
 */
#include "game/fighters/player/VigittoController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void VigittoController::ExitInitOtherSkill() {
    MoveKit::Play(*this, {"Vegi_sweep", SoundWay::Manager});
    KitFighter::ExitInitOtherSkill();
}

void VigittoController::ExitOtherSkill() {
    TeleportFighter::ExitOtherSkill();
    PutSwordAway(*this);
}

void VigittoController::PutSwordAway(BaseController& f) {
    MoveKit::EnableCollider(f, SwordCollider, false);
    if (f.parTuLucAnotherSkill) f.parTuLucAnotherSkill->SetActive(false);
}

// The swing: the sword shown and armed where it is, the live skill object
// (a hit on the fighter puts it away), its hit box on.
void VigittoController::Swing(BaseController& f) {
    engine::GameObject* effect = f.parTuLucAnotherSkill.Get();
    // Without the charge effect there is no sword, so the hit box stays off as well.
    if (!effect) return;
    effect->SetActive(true);
    f.objSkillKame = effect;
    MoveKit::EnableCollider(f, SwordCollider, true);
    // The first child carries the release; an effect without children still has its hit box on but
    // fires nothing.
    if (engine::Transform* sword = effect->transform().GetChild(0))
        MoveKit::FireInPlace(f, sword->gameObject(), Sword, "VigittoSword");
}

void VigittoController::PointBlank(BaseController& f) {
    // Teleport leaves the end of the invulnerability to a clip event, and this is that event's
    // step.
    f.canNotTakeDmg = false;
    MoveKit::Release(f, UltimateRelease);
}

FighterClass VigittoController::Class() {
    return FighterClass::Of<VigittoController>(
        "VigittoController", true,
        [] {
            RegisterTeleportEvents();
            using C = VigittoController;
            engine::AnimationEvents::Register<C>("DmgToTargetPush", &C::DmgToTargetPush);
        },
        {}, {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkillShot", SwordCollider}, {"DmgToTargetPush"});
}
