/*
 * Carries the other skill through its second freeze. The Skill3Tuluc event stops time, shows the
 * effect and starts a new camera cinematic; Skill3 then ends the freeze and releases the beam. The
 * event has to come before Skill3 in the move.
 */
#include "game/fighters/computer/NPCSappa.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

void NPCSappa::Skill3Tuluc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Own});
    MoveKit::BeginSlowMotion(*this, SecondFreeze);
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
    engine::CameraCinematic* cin = cameraCinematic.Get();
    // The charge's cinematic may still hold its targets, so they are removed and it is stopped
    // before the fighter is added as the new one.
    if (FightLinks::CinematicCount(cin) > 0) {
        FightLinks::CinematicRemoveAll(cin);
        FightLinks::CinematicStop(cin);
    }
    using P = SappaController;
    FightLinks::CinematicAdd(cin, &gameObject(), P::SecondEaseIn, P::SecondHold, P::SecondZoom, FightLinks::Ease::EaseOut);
    FightLinks::CinematicPlay(cin);
    MoveKit::FadeOverlay(*this, P::SecondFade);
}

void NPCSappa::Skill3() {
    // Time is given back first, so the beam is not released into a fight still at scale 0.
    MoveKit::EndSlowMotion(*this);
    MoveKit::Release(*this, OtherRelease);
}

FighterClass NPCSappa::Class() {
    return FighterClass::Of<NPCSappa>(
        "NPCSappa", false,
        [] {
            using engine::AnimationEvents;
            AnimationEvents::Register<NPCSappa>("DmgToTarget", &NPCSappa::DmgToTarget);
            AnimationEvents::Register<NPCSappa>("Skill3Tuluc", &NPCSappa::Skill3Tuluc);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {OtherRelease.key, "Beam"},
         {Punch.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
