#include "game/fighters/computer/NPCGokiSSJ2.h"

#include "engine/core/GameObject.h"
#include "game/core/ObjTag.h"

// The slow motion ends at the beam, or at the exit when a hit cuts the move
// short between the two events (the kit's exit ends a slow motion it holds).
void NPCGokiSSJ2::Skill3Tuluc() { GokiSSJ2Controller::BeginSecondFreeze(*this); }
void NPCGokiSSJ2::Skill3() { GokiSSJ2Controller::CloseWithBeam(*this, OtherRelease); }

FighterClass NPCGokiSSJ2::Class() {
    return FighterClass::Of<NPCGokiSSJ2>(
        "NPCGokiSSJ2", false,
        [] {
            RegisterStrikeEvents();
            engine::AnimationEvents::Register<NPCGokiSSJ2>("Skill3Tuluc", &NPCGokiSSJ2::Skill3Tuluc);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"},
         {UltimateRelease.key, "Beam"},
         {OtherRelease.key, "Beam"},
         {ObjTag::BlinkEffect, ""},
         {ObjTag::HitAtkFx, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"DmgToTargetPush"});
}
