#include "game/fighters/player/VigittoController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void VigittoController::ExitInitOtherSkill() {
    MoveKit::Play(*this, {"Vegi_sweep", SoundWay::Manager});
    KitFighter::ExitInitOtherSkill();
}

void VigittoController::ExitOtherSkill() {
    TeleportFighter::ExitOtherSkill();
    MoveKit::EnableCollider(*this, SwordCollider, false);
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(false);
}

// The swing: the sword shown and armed where it is, the live skill object
// (a hit on the fighter puts it away), its hit box on.
void VigittoController::Skill3() {
    engine::GameObject* effect = parTuLucAnotherSkill.Get();
    if (!effect) return;
    effect->SetActive(true);
    objSkillKame = effect;
    MoveKit::EnableCollider(*this, SwordCollider, true);
    if (engine::Transform* sword = effect->transform().GetChild(0))
        MoveKit::FireInPlace(*this, sword->gameObject(), Sword, "VigittoSword");
}

void VigittoController::DmgToTargetPush() {
    canNotTakeDmg = false;
    MoveKit::Release(*this, UltimateRelease);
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
