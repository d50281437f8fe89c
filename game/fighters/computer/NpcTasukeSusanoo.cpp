/*
 * Builds the class record of the Susanoo twin, reading the shot, ultimate and slash keys from its
 * rows so that a key changed in TasukeSusanooController carries over.
 */
#include "game/fighters/computer/NpcTasukeSusanoo.h"

#include "game/core/ObjTag.h"

FighterClass NpcTasukeSusanoo::Class() {
    return FighterClass::Of<NpcTasukeSusanoo>(
        "NpcTasukeSusanoo", false, &RegisterTeleportEvents, {},
        {{Rows.shot, "Shot"}, {UltimateRelease.key, "Projectile"}, {ObjTag::BlinkEffect, ""}, {Slash.effect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"}, {"Skill3"});
}
