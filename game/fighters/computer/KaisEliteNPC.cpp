/*
 * Describes a fighter with no tag fields, object tags or animation events.
 */
#include "game/fighters/computer/KaisEliteNPC.h"

FighterClass KaisEliteNPC::Class() {
    return FighterClass::Of<KaisEliteNPC>("KaisEliteNPC", false, nullptr, {}, {}, {"shootPoint"});
}
