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

void EvilBooController::Fall(BaseController& f) {
    if (f.parTuluc) f.parTuluc->SetActive(false);
    MoveKit::Volley(f, Falling);
}

// The shout stands at the fighter, turned to its facing.
void EvilBooController::ShoutAt(BaseController& f) {
    if (engine::GameObject* fx = FightLinks::GetPooledObject(ShoutEffect)) {
        fx->transform().SetPosition(f.transform().position());
        fx->transform().SetEulerAngles({0, 0, f.isRight ? 0.0f : -180.0f});
        fx->SetActive(true);
    }
    MoveKit::Strike(f, Shout);
}

void EvilBooController::ChargeBall(BaseController& f) {
    MoveKit::Play(f, {"skillPowerUp", SoundWay::Own});
    MoveKit::ShowChargeEffect(f, MoveSlot::OtherSkill);
}

void EvilBooController::HoldBall(BaseController& f) {
    if (BaseController* target = f.targetBase.Get()) target->SetBodyVelocity({0, 0});
    // Hittable again at once when there is no ball to hold.
    if (!MoveKit::Release(f, HeldShot)) f.canNotTakeDmg = false;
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
