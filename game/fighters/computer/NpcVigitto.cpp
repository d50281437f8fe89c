/*
 * Adds the Vigitto twin's own steps around the shared sword moves: a sound at the charge's end,
 * and an exit that puts the sword away.
 */
#include "game/fighters/computer/NpcVigitto.h"

#include "game/core/ObjTag.h"

void NpcVigitto::ExitInitOtherSkill() {
    KitFighter::ExitInitOtherSkill();
    MoveKit::Play(*this, {"Vegi_sweep", SoundWay::Manager});
}

void NpcVigitto::ExitOtherSkill() {
    // Calls NPCController's exit directly, so a kit override of ExitOtherSkill does not run; the
    // slot's own Exit is therefore called by hand, last, once the sword is away.
    NPCController::ExitOtherSkill();
    VigittoController::PutSwordAway(*this);
    Exit(MoveSlot::OtherSkill);
}

FighterClass NpcVigitto::Class() {
    return FighterClass::Of<NpcVigitto>(
        "NpcVigitto", false,
        [] {
            RegisterTeleportEvents();
            engine::AnimationEvents::Register<NpcVigitto>("DmgToTargetPush", &NpcVigitto::DmgToTargetPush);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {VigittoController::UltimateRelease.key, "Projectile"},
         {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkillShot", VigittoController::SwordCollider}, {"DmgToTargetPush"});
}
