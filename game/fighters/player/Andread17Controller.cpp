/*
 * Two counters, each reset when its charge begins, decide what a repeated clip event does:
 * indexSkill2 picks the blink in TeleEffect, indexSkill3 the strike in DmgToTarget. The ultimate's
 * strike and kick share delayTimeHandle, through which either stops a running ramp. Class binds
 * the clip events to these methods.
 */
#include "game/fighters/player/Andread17Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/ObjTag.h"

void Andread17Controller::EnterInitUltimate() {
    KitFighter::EnterInitUltimate();
    indexSkill2 = 0;
}

void Andread17Controller::EnterUltimate() {
    isFreezeeControll = true;
    canNotTakeDmg = true;  // until the exit
}

// The count rises before the test, so events 1 and 2 blink Beyond, event 3 blinks Above, and from
// event 4 the fighter stays where it is.
void Andread17Controller::TeleEffect() {
    ++indexSkill2;
    if (indexSkill2 <= BlinksBeyond) {
        MoveKit::Blink(*this, Beyond);
    } else if (indexSkill2 == BlinksBeyond + 1) {
        // Above is constexpr, so a copy takes the random offset between -0.5 and 0.5.
        BlinkDef above = Above;
        above.landing.d = engine::Random::Range(-AboveSpread, AboveSpread);
        MoveKit::Blink(*this, above);
    } else {
        MoveKit::Play(*this, Beyond.sound);
        MoveKit::ShowEffect(Beyond.effect, transform().position());
    }
}

// A ramp left running by an earlier strike gives way to the new one.
void Andread17Controller::Skill2() {
    MoveKit::StopHitStop(*this, delayTimeHandle);
    MoveKit::HitStop(*this, HitStop, &delayTimeHandle);
    MoveKit::Strike(*this, Strike);
}

void Andread17Controller::KickDownTarget() {
    MoveKit::StopHitStop(*this, delayTimeHandle);
    MoveKit::Strike(*this, Kick);
}

void Andread17Controller::EnterInitOtherSkill() {
    KitFighter::EnterInitOtherSkill();
    indexSkill3 = 0;
}

void Andread17Controller::EnterOtherSkill() {
    isFreezeeControll = true;
    canNotTakeDmg = true;  // until the first strike that does not push
    MoveKit::Blink(*this, InFront);
}

// An effect only, halfway to the opponent.
void Andread17Controller::Skill3() {
    MoveKit::Play(*this, OtherSound);
    MoveKit::ShowEffect(OtherEffect, (savePosTarget + transform().position()) * 0.5f);
}

void Andread17Controller::DmgToTarget() {
    // Counts 1 to 3 use Barrage and count 4 BarragePush; a fifth would use Barrage again, as the
    // test is for equality.
    ++indexSkill3;
    MoveKit::Strike(*this, indexSkill3 == PushAt ? BarragePush : Barrage);
}

// Kick names the same effect as Strike, and BarragePush copies Barrage's, so two entries cover all
// four strike rows.
FighterClass Andread17Controller::Class() {
    return FighterClass::Of<Andread17Controller>(
        "Andread17Controller", true,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<Andread17Controller>("TeleEffect", &Andread17Controller::TeleEffect);
            AnimationEvents::Register<Andread17Controller>("KickDownTarget", &Andread17Controller::KickDownTarget);
            AnimationEvents::Register<Andread17Controller>("DmgToTarget", &Andread17Controller::DmgToTarget);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {Strike.effect, "Effect"},
         {Barrage.effect, "Effect"},
         {OtherEffect, "Effect"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
