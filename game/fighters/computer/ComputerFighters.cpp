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

std::vector<FighterClass> ComputerFighters() {
    return {NpcGoki::Class(), NpcWix::Class(), NpcGokiSSJBlue::Class(), CreepNPC::Class(), SayadianEliteNPC::Class(),
            NpcAsuka::Class(), NpcBabyGeta::Class(), NpcBrolin::Class(), NpcKaba::Class(), NpcKarien::Class(), NpcKasindai::Class(), NpcMekaruba::Class(),
            NpcChampo::Class(), NpcHeat::Class(), NpcAndread18::Class()};
}
