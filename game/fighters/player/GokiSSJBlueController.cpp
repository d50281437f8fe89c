/*
 * Fires the ultimate's beam and handles the other skill after its strikes: Skill3Tuluc charges
 * again in mid-move, then Skill3 holds the fighter, lets the opponent go and fires the closing
 * beam.
 */
#include "game/fighters/player/GokiSSJBlueController.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

void GokiSSJBlueController::Skill2() { MoveKit::Release(*this, UltimateRelease); }

void GokiSSJBlueController::Skill3() {
    // The emptied EnterOtherSkill never froze the fighter, so its control is taken just before the
    // beam.
    isFreezeeControll = true;
    if (BaseController* target = targetBase.Get()) {
        target->isFreezeeControll = false;
        // Clears any speed left from the strikes or the push, so the freed opponent does not go on
        // drifting as the beam starts.
        target->SetBodyVelocity({0, 0});
    }
    MoveKit::Release(*this, OtherRelease, EffectEnumName(enumSkillAnother));
}

void GokiSSJBlueController::Skill3Tuluc() { MoveKit::MidMoveCharge(*this, {"skillPowerUp", SoundWay::Manager}); }

FighterClass GokiSSJBlueController::Class() {
    return FighterClass::Of<GokiSSJBlueController>(
        "GokiSSJBlueController", true,
        [] {
            // Adds the shared strike events; the line after it covers just this class's own event.
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<GokiSSJBlueController>("Skill3Tuluc", &GokiSSJBlueController::Skill3Tuluc);
        },
        {{"enumSkillAnother", &FieldOf<GokiSSJBlueController, &GokiSSJBlueController::enumSkillAnother>, "Beam"}},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Beam"}, {ObjTag::BlinkEffect, ""}, {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush", "Skill3Tuluc"});
}
