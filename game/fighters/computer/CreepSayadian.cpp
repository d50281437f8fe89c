/*
 * Only describes the class: the burst ultimate has no tag field, so the field table is empty.
 */
#include "game/fighters/computer/CreepSayadian.h"

#include "game/core/ObjTag.h"

FighterClass CreepSayadian::Class() {
    return FighterClass::Of<CreepSayadian>("CreepSayadian", false, nullptr, {}, {{ObjTag::ShootKiBlast, "Shot"}},
                                           {"shootPoint", "parTulucBurst"});
}
