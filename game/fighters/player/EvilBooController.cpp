#include "game/fighters/player/EvilBooController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

// The rising volley is started first; its scaled waits run out only after
// the charge has given time back.
void EvilBooController::EnterInitUltimate() {
    PlayerController::EnterInitUltimate();
    MoveKit::Volley(*this, Rising);
    KitFighter::EnterInitUltimate();
}

void EvilBooController::Skill2() {
    if (parTuluc) parTuluc->SetActive(false);
    MoveKit::Volley(*this, Falling);
}

// The shout stands at the fighter, turned to its facing.
void EvilBooController::Skill3() {
    if (engine::GameObject* fx = FightLinks::GetPooledObject(ShoutEffect)) {
        fx->transform().SetPosition(transform().position());
        fx->transform().SetEulerAngles({0, 0, isRight ? 0.0f : -180.0f});
        fx->SetActive(true);
    }
    MoveKit::Strike(*this, Shout);
}

void EvilBooController::Skill3Tuluc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Own});
    MoveKit::ShowChargeEffect(*this, MoveSlot::OtherSkill);
}

void EvilBooController::Skill31() {
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, HeldShot);
}

FighterClass EvilBooController::Class() {
    return FighterClass::Of<EvilBooController>(
        "EvilBooController", true,
        [] {
            RegisterTeleportEvents();
            using engine::AnimationEvents;
            AnimationEvents::Register<EvilBooController>("Skill3Tuluc", &EvilBooController::Skill3Tuluc);
            AnimationEvents::Register<EvilBooController>("Skill31", &EvilBooController::Skill31);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {Rising.shot.key, "Projectile"},
         {HeldShot.key, "Projectile"},
         {ObjTag::BlinkEffect, ""},
         {ShoutEffect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill31"});
}
