#include "game/fighters/computer/ComputerFighters.h"

#include "game/fighters/computer/CreepNPC.h"
#include "game/fighters/computer/NpcGoki.h"
#include "game/fighters/computer/NpcGokiSSJBlue.h"
#include "game/fighters/computer/NpcWix.h"
#include "game/fighters/computer/SayadianEliteNPC.h"
#include "game/fighters/computer/NPCPisolo.h"
#include "game/fighters/computer/NpcTaruno.h"
#include "game/fighters/computer/NpcSarute.h"
#include "game/fighters/computer/NpcTarunoTailBeast.h"
#include "game/fighters/computer/NpcToraForm2.h"
#include "game/fighters/computer/NpcVell.h"
#include "game/fighters/computer/NPCFizea.h"
#include "game/fighters/computer/NPCGogetto.h"
#include "game/fighters/computer/NPCReveta.h"
#include "game/fighters/computer/NpcRevetaSSj4God.h"

std::vector<FighterClass> ComputerFighters() {
    return {NpcGoki::Class(), NpcWix::Class(), NpcGokiSSJBlue::Class(), CreepNPC::Class(), SayadianEliteNPC::Class(),
            NPCPisolo::Class(), NpcTaruno::Class(), NpcSarute::Class(), NpcTarunoTailBeast::Class(),
            NpcToraForm2::Class(), NpcVell::Class(), NPCFizea::Class(), NPCGogetto::Class(), NPCReveta::Class(),
            NpcRevetaSSj4God::Class()};
}
