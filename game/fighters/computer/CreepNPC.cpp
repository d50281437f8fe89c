/*
 * Implements the shot directly through MoveKit, because this creep derives from NPCController and
 * not from StoryElite.
 */
#include "game/fighters/computer/CreepNPC.h"

#include "game/core/ObjTag.h"
#include "game/fighters/kit/MoveKit.h"

void CreepNPC::Skill1() { MoveKit::Shot(*this, ObjTag::ShootKiBlast); }

FighterClass CreepNPC::Class() {
    return FighterClass::Of<CreepNPC>("CreepNPC", false, nullptr, {}, {{ObjTag::ShootKiBlast, "Shot"}}, {"shootPoint"});
}
