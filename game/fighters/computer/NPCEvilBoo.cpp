#include "game/fighters/computer/NPCEvilBoo.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

// The risers wait in game time, which stands still until the charge ends.
void NPCEvilBoo::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    MoveKit::Volley(*this, Risers);
    MoveKit::Charge(*this, Rows.ultimateCharge);
}

void NPCEvilBoo::Skill2() {
    if (parTuluc) parTuluc->SetActive(false);
    MoveKit::Volley(*this, Fallers);
}

// The shout at the fighter's own feet, turned to its facing; the fighter
// stays invulnerable until the ball is held.
void NPCEvilBoo::Skill3() {
    if (engine::GameObject* go = FightLinks::GetPooledObject(ShoutEffect)) {
        go->transform().SetPosition(transform().position());
        go->transform().SetEulerAngles({0, 0, isRight ? 0.0f : -180.0f});
        go->SetActive(true);
    }
    MoveKit::Strike(*this, Shout);
}

void NPCEvilBoo::Skill3Tuluc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Own});
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
}

// Hittable again at the end, also when the pool had no ball.
engine::Routine NPCEvilBoo::HeldBall() {
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    if (MoveKit::Release(*this, Ball)) {
        SetAnimatorEnabled(false);
        co_await engine::WaitSeconds(BallHold);
        SetAnimatorEnabled(true);
        SetGhost(false);
    }
    canNotTakeDmg = false;
}

FighterClass NPCEvilBoo::Class() {
    return FighterClass::Of<NPCEvilBoo>(
        "NPCEvilBoo", false,
        [] {
            using engine::AnimationEvents;
            RegisterTeleportEvents();
            AnimationEvents::Register<NPCEvilBoo>("Skill3Tuluc", &NPCEvilBoo::Skill3Tuluc);
            AnimationEvents::Register<NPCEvilBoo>("Skill31", &NPCEvilBoo::Skill31);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {Risers.shot.key, "Projectile"}, {Ball.key, "Projectile"},
         {ObjTag::BlinkEffect, ""}, {ShoutEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill31"});
}
