/*
 * Hands the move definitions from the header to MoveKit, one small step at a time. The four
 * functions registered in Class are called by name from animation events, so the clips set their
 * order and timing. EnterOtherSkill raises isFreezeeControll and KickDownTarget lowers it again,
 * so the steps between them run with it set.
 */
#include "game/fighters/player/Andread21Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/ObjTag.h"

void Andread21Controller::Skill2() {
    MoveKit::Play(*this, Laser);
    // Without the other skill's effect object the aim falls back to the fighter's own position.
    MoveKit::Release(*this, UltimateRelease, {},
                     parTuLucAnotherSkill ? parTuLucAnotherSkill->transform().position() : transform().position());
}

void Andread21Controller::EnterOtherSkill() {
    isFreezeeControll = true;
    MoveKit::Dash(*this, Rush);  // invulnerable until the kick
}

void Andread21Controller::TeleEffect() {
    BlinkDef jump = Jump;
    // Jump is constexpr, so a copy takes the random sideways offset, between -0.5 and 0.5; the
    // height stays 2.
    jump.landing.d = engine::Random::Range(-JumpSpread, JumpSpread);
    MoveKit::Blink(*this, jump);
}

void Andread21Controller::KickDownTarget() {
    MoveKit::Strike(*this, Kick);
    isFreezeeControll = false;
}

void Andread21Controller::Skill3Tuluc() {
    MoveKit::Play(*this, ChargeAgain);
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
}

void Andread21Controller::Skill3Kame() {
    // A lost target skips only this stop; the beam is still released.
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    MoveKit::Release(*this, Kame);
}

FighterClass Andread21Controller::Class() {
    return FighterClass::Of<Andread21Controller>(
        "Andread21Controller", true,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<Andread21Controller>("TeleEffect", &Andread21Controller::TeleEffect);
            AnimationEvents::Register<Andread21Controller>("KickDownTarget", &Andread21Controller::KickDownTarget);
            AnimationEvents::Register<Andread21Controller>("Skill3Tuluc", &Andread21Controller::Skill3Tuluc);
            AnimationEvents::Register<Andread21Controller>("Skill3Kame", &Andread21Controller::Skill3Kame);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "BeamOneHit"}, {Kame.key, "Beam"}, {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
