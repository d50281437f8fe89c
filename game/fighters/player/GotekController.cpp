/*
 * Runs two moves that outlast a single call, each as a coroutine with a flag that tells the exit
 * handler whether it is under way. The ultimate goes from dash to vanish to reappearance; the
 * other skill parks its projectiles at the start of the charge and fires them later. The exits
 * clean up only when the coroutine is not running, since otherwise the coroutine finishes the job
 * itself.
 */
#include "game/fighters/player/GotekController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/core/ObjTag.h"
#include "game/fight/fighter/FightLinks.h"

void GotekController::EnterUltimate() {
    PlayerController::EnterUltimate();
    // Dash is set not to enable the collider, so it stays off until Reappear.
    if (capsultCollider) capsultCollider->SetEnabled(false);
    MoveKit::Dash(*this, Dash);
}

void GotekController::Skill2() { StartCoroutine(IESkill2()); }

engine::Routine GotekController::IESkill2() {
    vanished_ = true;
    MoveKit::Release(*this, UltimateRelease);
    // A local copy, so a later change to savePosTarget during the wait cannot move the point of
    // return.
    const engine::Vector3 appear = savePosTarget;
    FightLinks::SetRendererEnabled(meshRenderPlayer.Get(), false);
    SetAnimatorEnabled(false);
    co_await engine::WaitSeconds(VanishTime);
    // Moved while still hidden, so the fighter is not seen at its old place first.
    transform().SetPosition(appear);
    Reappear();
    SetGhost(false);
    vanished_ = false;
}

void GotekController::Reappear() {
    FightLinks::SetRendererEnabled(meshRenderPlayer.Get(), true);
    if (capsultCollider) capsultCollider->SetEnabled(true);
    SetAnimatorEnabled(true);
}

// Cut short before the vanish (a hit during the dash), the fighter gets its
// body, look and animation back here; a running vanish gives them back itself.
void GotekController::ExitUltimate() {
    PlayerController::ExitUltimate();
    if (!vanished_) Reappear();
    Exit(MoveSlot::Ultimate);
}

void GotekController::EnterInitOtherSkill() {
    KitFighter::EnterInitOtherSkill();
    MoveKit::Park(*this, Volley, Points(), listSkillKame);
    // Fixes the aim for the whole volley: all the shots go to this point even if the opponent
    // moves or savePosTarget changes.
    cachePos = savePosTarget;
}

void GotekController::Skill3() { StartCoroutine(IESkill3()); }

engine::Routine GotekController::IESkill3() {
    // Set before the first wait, so an exit in that gap does not drop projectiles about to be
    // fired.
    volleying_ = true;
    const engine::WaitAwaiter step = engine::WaitSeconds(VolleyInterval);
    for (int k = 0; k < VolleyCount; ++k) {
        // The wait comes before each shot, so the four leave at about 0.1, 0.2, 0.3 and 0.4 s.
        co_await step;
        // A missing point skips its projectile but still uses up its interval.
        if (engine::Transform* point = Points()[static_cast<size_t>(k)])
            MoveKit::FireParkedAt(*this, Volley, listSkillKame[static_cast<size_t>(k)], *point, cachePos);
    }
    volleying_ = false;
}

// Projectiles of a volley that never started are put away; a started
// volley runs to its end.
void GotekController::ExitOtherSkill() {
    PlayerController::ExitOtherSkill();
    if (!volleying_) MoveKit::DropParked(Volley, listSkillKame);
    Exit(MoveSlot::OtherSkill);
}

FighterClass GotekController::Class() {
    return FighterClass::Of<GotekController>(
        "GotekController", true, nullptr, {},
        {{ObjTag::ShootKiBlast, "Shot"}, {UltimateRelease.key, "Projectile"}, {Volley.key, "Projectile"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "pointSkill3"});
}
