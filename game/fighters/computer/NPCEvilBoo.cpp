/*
 * Adapts the player fighter's moves to computer control, sharing its definitions so that tags and
 * moves stay in step.
 */
#include "game/fighters/computer/NPCEvilBoo.h"

#include "game/core/ObjTag.h"

// The risers wait in game time, which stands still until the charge ends.
void NPCEvilBoo::EnterInitUltimate() {
    NPCController::EnterInitUltimate();
    // Runs between the two base steps, so the volley is already started when the kit's entry runs.
    MoveKit::Volley(*this, EvilBooController::Rising);
    KitFighter::EnterInitUltimate();
}

FighterClass NPCEvilBoo::Class() {
    using P = EvilBooController;
    return FighterClass::Of<NPCEvilBoo>(
        "NPCEvilBoo", false,
        [] {
            using engine::AnimationEvents;
            RegisterTeleportEvents();
            // These two handlers are not virtual overrides, so the clips reach them by these
            // names.
            AnimationEvents::Register<NPCEvilBoo>("Skill3Tuluc", &NPCEvilBoo::Skill3Tuluc);
            AnimationEvents::Register<NPCEvilBoo>("Skill31", &NPCEvilBoo::Skill31);
        },
        {},
        {{ObjTag::ShootKiBlast, "Shot"}, {P::Rising.shot.key, "Projectile"}, {P::HeldShot.key, "Projectile"},
         {ObjTag::BlinkEffect, ""}, {P::ShoutEffect, "Effect"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill31"});
}
