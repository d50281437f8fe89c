#include "game/fighters/computer/ComputerFighters.h"

#include "game/fighters/computer/CreepNPC.h"
#include "game/fighters/computer/NpcAndread18.h"
#include "game/fighters/computer/NpcAsuka.h"
#include "game/fighters/computer/NpcBabyGeta.h"
#include "game/fighters/computer/NpcBrolin.h"
#include "game/fighters/computer/NpcChampo.h"
#include "game/fighters/computer/NpcKaba.h"
#include "game/fighters/computer/NpcKarien.h"
#include "game/fighters/computer/NpcKasindai.h"
#include "game/fighters/computer/NpcMekaruba.h"
#include "game/fighters/computer/NpcGoki.h"
#include "game/fighters/computer/NpcGokiSSJBlue.h"
#include "game/fighters/computer/NpcHeat.h"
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
            NpcAsuka::Class(), NpcBabyGeta::Class(), NpcBrolin::Class(), NpcKaba::Class(), NpcKarien::Class(), NpcKasindai::Class(), NpcMekaruba::Class(),
            NpcChampo::Class(), NpcHeat::Class(), NpcAndread18::Class(),
            NPCPisolo::Class(), NpcTaruno::Class(), NpcSarute::Class(), NpcTarunoTailBeast::Class(),
            NpcToraForm2::Class(), NpcVell::Class(), NPCFizea::Class(), NPCGogetto::Class(), NPCReveta::Class(),
            NpcRevetaSSj4God::Class()};
}
