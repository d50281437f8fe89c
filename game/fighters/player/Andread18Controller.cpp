#include "game/fighters/player/Andread18Controller.h"

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

namespace {
void KeepCinematicInBounds(BaseController& f, bool keep) {
    if (engine::CameraCinematic* cin = f.cameraCinematic.Get()) cin->useNumericBoundaries = keep;
}
}  // namespace

// Run whenever the state is left (a hit included): the bounds come back and
// an opponent the missed explosion left frozen is freed unless it is hit.
void Andread18Controller::ExitOtherSkill() {
    PlayerController::ExitOtherSkill();
    KeepCinematicInBounds(*this, true);
    Exit(MoveSlot::OtherSkill);
}

void Andread18Controller::Skill2() {
    if (parTuluc) MoveKit::FireInPlace(*this, *parTuluc, UltimateRelease, "parTuluc");
}

void Andread18Controller::Skill3Tuluc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Manager});
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
    KeepCinematicInBounds(*this, false);  // the fighter is up above the opponent
}

// Vulnerable again whether or not the pool had an explosion.
void Andread18Controller::Skill3() {
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, OtherRelease, {},
                     parTuLucAnotherSkill ? parTuLucAnotherSkill->transform().position() : transform().position());
    canNotTakeDmg = false;
}

FighterClass Andread18Controller::Class() {
    return FighterClass::Of<Andread18Controller>(
        "Andread18Controller", true,
        [] {
            RegisterTeleportEvents();
            engine::AnimationEvents::Register<Andread18Controller>("Skill3Tuluc", &Andread18Controller::Skill3Tuluc);
        },
        {}, {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill"}, {"Skill3"});
}
