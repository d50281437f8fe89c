#include "game/fighters/computer/ComputerFighters.h"

#include "game/fighters/computer/CreepNPC.h"
#include "game/fighters/computer/NpcGoki.h"
#include "game/fighters/computer/NpcGokiSSJBlue.h"
#include "game/fighters/computer/NpcWix.h"
#include "game/fighters/computer/SayadianEliteNPC.h"

std::vector<FighterClass> ComputerFighters() {
    return {NpcGoki::Class(), NpcWix::Class(), NpcGokiSSJBlue::Class(), CreepNPC::Class(), SayadianEliteNPC::Class()};
}
