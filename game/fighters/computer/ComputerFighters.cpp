/*
 * Gathers the descriptors of the computer-controlled fighters into one list. The function asks
 * each class for its descriptor through the static Class() and returns the results in the order
 * written, so it holds no fighter logic and keeps no state. A fighter takes two edits here: an
 * include that makes its type known and an entry in the list. An entry without its include does
 * not compile, but an include without an entry compiles quietly and leaves that fighter out of the
 * result. The fighter includes and the entries match one to one, 73 of each.
 */
#include "game/fighters/computer/ComputerFighters.h"

#include "game/fighters/computer/AndreadEliteNPC.h"
#include "game/fighters/computer/BabyGetaEliteNPC.h"
#include "game/fighters/computer/BattleEliteNPC.h"
#include "game/fighters/computer/BooEliteNPC.h"
#include "game/fighters/computer/CoreFighterEliteNPC.h"
#include "game/fighters/computer/CreepCoreFighter.h"
#include "game/fighters/computer/CreepNPC.h"
#include "game/fighters/computer/CreepSayadian.h"
#include "game/fighters/computer/Demon1_2EliteNPC.h"
#include "game/fighters/computer/GodsEliteNPC.h"
#include "game/fighters/computer/GyruForceEliteNPC.h"
#include "game/fighters/computer/KaisEliteNPC.h"
#include "game/fighters/computer/ManekianEliteNPC.h"
#include "game/fighters/computer/MigraEliteNPC.h"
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
#include "game/fighters/computer/RoyalEliteNPC.h"
#include "game/fighters/computer/SayadianEliteNPC.h"
#include "game/fighters/computer/SherinEliteNPC.h"
#include "game/fighters/computer/TorroEliteNPC.h"
#include "game/fighters/computer/UniversalEliteNPC.h"
#include "game/fighters/computer/VellEliteNPC.h"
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
#include "game/fighters/computer/NPCGotek.h"
#include "game/fighters/computer/NPCRasashi.h"
#include "game/fighters/computer/NpcAndread16.h"
#include "game/fighters/computer/NpcAndread17.h"
#include "game/fighters/computer/NpcSherin.h"
#include "game/fighters/computer/NpcToraForm1.h"
#include "game/fighters/computer/NpcTorroController.h"
#include "game/fighters/computer/NpcHaret.h"
#include "game/fighters/computer/NpcKelfalaLegend.h"
#include "game/fighters/computer/NpcBeeras.h"
#include "game/fighters/computer/NpcAndread21.h"
#include "game/fighters/computer/NpcDaruba.h"
#include "game/fighters/computer/NpcEvilGoki.h"
#include "game/fighters/computer/NpcFyu.h"
#include "game/fighters/computer/NpcJanambe.h"
#include "game/fighters/computer/NpcCuller.h"
#include "game/fighters/computer/NpcCullerGolden.h"
#include "game/fighters/computer/NpcMigra.h"
#include "game/fighters/computer/NPCGokiSSJ2.h"
#include "game/fighters/computer/NPCGokan.h"
#include "game/fighters/computer/NPCRilin.h"
#include "game/fighters/computer/NPCTrank.h"
#include "game/fighters/computer/NpcRyjenController.h"
#include "game/fighters/computer/NPCSamazu.h"
#include "game/fighters/computer/NPCSappa.h"
#include "game/fighters/computer/NPCKelfala.h"
#include "game/fighters/computer/NPCFatBoo.h"
#include "game/fighters/computer/NpcTasukeSusanoo.h"
#include "game/fighters/computer/NpcVigitto.h"
#include "game/fighters/computer/NPCEvilBoo.h"

// Builds a new vector on each call and hands it over by value, so a caller may reorder or trim its
// list without changing another caller's vector. Nothing is cached here: a second call runs each
// Class() again. The entries pass through an initializer list, whose elements are const, so they
// are copied into the vector rather than moved. FighterClass therefore has to stay copyable;
// making it move-only would stop this return from compiling. The function takes no input and has
// no empty case, since the entries are fixed at compile time.
std::vector<FighterClass> ComputerFighters() {
    // Braced entries are evaluated from left to right, so NpcGoki's descriptor is made first and
    // sits at index 0, NpcWix's at 1 and NPCEvilBoo's last at 72. An entry put in the middle
    // shifts the index of those after it, while one added at the end leaves them alone. Nothing
    // filters duplicates: a class listed twice would appear twice. Take care with near names, such
    // as MigraEliteNPC and NpcMigra or VellEliteNPC and NpcVell, which are separate classes, and
    // with the prefix, spelled both Npc and NPC.
    return {NpcGoki::Class(),
            NpcWix::Class(),
            NpcGokiSSJBlue::Class(),
            CreepNPC::Class(),
            SayadianEliteNPC::Class(),
            NPCPisolo::Class(),
            NpcTaruno::Class(),
            NpcSarute::Class(),
            NpcTarunoTailBeast::Class(),
            NpcToraForm2::Class(),
            NpcVell::Class(),
            NPCFizea::Class(),
            NPCGogetto::Class(),
            NPCReveta::Class(),
            NpcRevetaSSj4God::Class(),
            Demon1_2EliteNPC::Class(),
            RoyalEliteNPC::Class(),
            SherinEliteNPC::Class(),
            BabyGetaEliteNPC::Class(),
            MigraEliteNPC::Class(),
            BattleEliteNPC::Class(),
            TorroEliteNPC::Class(),
            CoreFighterEliteNPC::Class(),
            GodsEliteNPC::Class(),
            KaisEliteNPC::Class(),
            ManekianEliteNPC::Class(),
            UniversalEliteNPC::Class(),
            VellEliteNPC::Class(),
            GyruForceEliteNPC::Class(),
            AndreadEliteNPC::Class(),
            BooEliteNPC::Class(),
            CreepCoreFighter::Class(),
            CreepSayadian::Class(),
            NpcAsuka::Class(),
            NpcBabyGeta::Class(),
            NpcBrolin::Class(),
            NpcKaba::Class(),
            NpcKarien::Class(),
            NpcKasindai::Class(),
            NpcMekaruba::Class(),
            NpcChampo::Class(),
            NpcHeat::Class(),
            NpcAndread18::Class(),
            NPCGotek::Class(),
            NPCRasashi::Class(),
            NpcAndread16::Class(),
            NpcAndread17::Class(),
            NpcSherin::Class(),
            NpcToraForm1::Class(),
            NpcTorroController::Class(),
            NpcHaret::Class(),
            NpcKelfalaLegend::Class(),
            NpcBeeras::Class(),
            NpcAndread21::Class(),
            NpcDaruba::Class(),
            NpcEvilGoki::Class(),
            NpcFyu::Class(),
            NpcJanambe::Class(),
            NpcCuller::Class(),
            NpcCullerGolden::Class(),
            NpcMigra::Class(),
            NPCGokiSSJ2::Class(),
            NPCGokan::Class(),
            NPCRilin::Class(),
            NPCTrank::Class(),
            NpcRyjenController::Class(),
            NPCSamazu::Class(),
            NPCSappa::Class(),
            NPCKelfala::Class(),
            NPCFatBoo::Class(),
            NpcTasukeSusanoo::Class(),
            NpcVigitto::Class(),
            NPCEvilBoo::Class()};
}
