/*
 * Runs the second time stop inside the other skill. Skill3Tuluc stops time and starts the
 * cinematic, Skill3 gives time back and fires the beam, and ExitOtherSkill covers a skill that
 * ends between the two. secondFreeze_ tells the exit which of these happened.
 */
#include "game/fighters/player/SappaController.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "game/fight/fighter/FightLinks.h"

void SappaController::Skill3Tuluc() {
    FightLinks::PlaySoundFX(FightLinks::Clip("skillPowerUp"));
    MoveKit::FreezeTime(*this);
    secondFreeze_ = true;
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
    // Added after the charge's target, without a stop or a shake.
    engine::CameraCinematic* cin = cameraCinematic.Get();
    FightLinks::CinematicAdd(cin, &gameObject(), SecondEaseIn, SecondHold, SecondZoom, FightLinks::Ease::EaseIn);
    FightLinks::CinematicPlay(cin);
    MoveKit::FadeOverlay(*this, SecondFade);
}

void SappaController::Skill3() {
    MoveKit::GiveTimeBack(*this);
    // Cleared along with the freeze, or the exit would give time back a second time.
    secondFreeze_ = false;
    MoveKit::Release(*this, OtherRelease);
}

void SappaController::ExitOtherSkill() {
    if (secondFreeze_) {
        MoveKit::GiveTimeBack(*this);
        secondFreeze_ = false;
    }
    // The second cinematic has no timed end, so it is cleared here even after Skill3 has run
    // normally.
    engine::CameraCinematic* cin = cameraCinematic.Get();
    FightLinks::CinematicRemoveAll(cin);
    FightLinks::CinematicStop(cin);
    KitFighter::ExitOtherSkill();
    // Comes last, to free an opponent that the kit's exit left frozen.
    MoveKit::ExitSafetyNet(*this, true);
}

FighterClass SappaController::Class() {
    return FighterClass::Of<SappaController>(
        "SappaController", true,
        [] {
            engine::AnimationEvents::Register<SappaController>("DmgToTarget", &SappaController::DmgToTarget);
            engine::AnimationEvents::Register<SappaController>("Skill3Tuluc", &SappaController::Skill3Tuluc);
        },
        {},
        {{Rows.shot, "Shot"},
         {UltimateRelease.key, "Projectile"},
         {OtherRelease.key, "Beam"},
         {Strike.effect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
