/*
 * Fires the ultimate from the charge effect's own SkillShoot component, while the other skill goes
 * through the kit's Release. That skill runs on animation events: Skill3TuLuc shows the second
 * charge and lets the cinematic camera leave its bounds, then Skill3 stops the target and releases
 * the explosion. ExitOtherSkill puts the bounds back.
 */
#include "game/fighters/computer/NpcAndread18.h"

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/ObjTag.h"
#include "game/fight/skills/SkillShoot.h"

namespace {
void KeepCinematicInBounds(BaseController& f, bool keep) {
    if (engine::CameraCinematic* cin = f.cameraCinematic.Get()) cin->useNumericBoundaries = keep;
}
}  // namespace

void NpcAndread18::ExitOtherSkill() {
    NPCController::ExitOtherSkill();
    // Restored here rather than in Skill3, so a move cut short before its release still gets its
    // bounds back.
    KeepCinematicInBounds(*this, true);
    Exit(MoveSlot::OtherSkill);
}

// The charge effect fired in place; it ends by its own lifetime or a hit.
void NpcAndread18::Skill2() {
    engine::GameObject* effect = parTuluc.Get();
    if (!effect) return;
    effect->SetActive(true);
    auto* shot = effect->GetComponent<SkillShoot>();
    // Without the effect or its SkillShoot the ultimate deals no damage; the trace sits after both
    // checks and so records only fired shots.
    if (!shot) return;
    const float dmg = MoveKit::Damage(*this, UltimateIndex, 1);
    shot->Shoot({}, dmg, MoveKit::Side(*this).tag, true);
    ENGINE_TRACE("skill", {"fighter", static_cast<int>(characterName)}, {"side", SideName()}, {"kind", "projectile"},
                 {"key", "parTuluc"}, {"damage", dmg});
}

// Vulnerable again whether or not the pool had an explosion.
void NpcAndread18::Skill3() {
    if (BaseController* target = targetBase.Get()) target->SetBodyVelocity({0, 0});
    // The charge point gives the aim line its start; the twin's own position stands in when that
    // point is missing.
    MoveKit::Release(*this, OtherRelease, {},
                     parTuLucAnotherSkill ? parTuLucAnotherSkill->transform().position() : transform().position());
    canNotTakeDmg = false;
}


void NpcAndread18::Skill3TuLuc() {
    MoveKit::Play(*this, {"skillPowerUp", SoundWay::Own});
    if (parTuLucAnotherSkill) parTuLucAnotherSkill->SetActive(true);
    KeepCinematicInBounds(*this, false);  // the twin is up high
}

FighterClass NpcAndread18::Class() {
    return FighterClass::Of<NpcAndread18>(
        "NpcAndread18", false,
        [] {
            using engine::AnimationEvents;
            RegisterTeleportEvents();
            AnimationEvents::Register<NpcAndread18>("Skill3TuLuc", &NpcAndread18::Skill3TuLuc);
        },
        {}, {{ObjTag::ShootKiBlast, "Shot"}, {OtherRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTulucShot", "parTuLucAnotherSkill"}, {"Skill3"});
}
