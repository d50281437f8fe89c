/*
 * Ends the ultimate's charge by stopping the opponent and then starts the dash; Skill2 and the
 * KickDownTarget clip event land the two hits, and Class lists the effect keys these moves fire.
 */
#include "game/fighters/player/Andread16Controller.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

void Andread16Controller::ExitInitUltimate() {
    KitFighter::ExitInitUltimate();
    if (BaseController* target = targetBase.Get()) target->ZeroVelocity();
}

void Andread16Controller::EnterUltimate() {
    isFreezeeControll = true;
    if (parTuluc) parTuluc->SetActive(false);
    MoveKit::Dash(*this, Rush);
}

// Kick is a copy of Strike with push set, so the single Strike.effect entry covers both.
FighterClass Andread16Controller::Class() {
    return FighterClass::Of<Andread16Controller>(
        "Andread16Controller", true,
        [] {
            engine::AnimationEvents::Register<Andread16Controller>("KickDownTarget",
                                                                   &Andread16Controller::KickDownTarget);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Beam"}, {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
