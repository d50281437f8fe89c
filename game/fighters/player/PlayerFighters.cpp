/*
 * Gathers the class records of the player-side fighters into one list. Each fighter describes
 * itself in its static Class(), and this code only calls those functions and collects what they
 * return, so no fighter object is needed to build the list. Details such as event registration,
 * template fields and required parts stay with each controller; a change to them needs no edit
 * here. Adding a fighter takes two edits: its header among the includes and its Class() call in
 * the list.
 */
#include "game/fighters/player/PlayerFighters.h"

#include "game/fighters/player/Andread16Controller.h"
#include "game/fighters/player/Andread17Controller.h"
#include "game/fighters/player/Andread18Controller.h"
#include "game/fighters/player/Andread21Controller.h"
#include "game/fighters/player/AsukaController.h"
#include "game/fighters/player/BabyGetaController.h"
#include "game/fighters/player/BeerasController.h"
#include "game/fighters/player/BrolinController.h"
#include "game/fighters/player/ChampoController.h"
#include "game/fighters/player/CullerController.h"
#include "game/fighters/player/CullerGoldenController.h"
#include "game/fighters/player/DarubaController.h"
#include "game/fighters/player/EvilBooController.h"
#include "game/fighters/player/EvilGokiController.h"
#include "game/fighters/player/FatbooController.h"
#include "game/fighters/player/FizeaController.h"
#include "game/fighters/player/FyuController.h"
#include "game/fighters/player/GogettoController.h"
#include "game/fighters/player/GokanController.h"
#include "game/fighters/player/GokiController.h"
#include "game/fighters/player/GokiSSJ2Controller.h"
#include "game/fighters/player/GotekController.h"
#include "game/fighters/player/GokiSSJBlueController.h"
#include "game/fighters/player/HaretController.h"
#include "game/fighters/player/HeatController.h"
#include "game/fighters/player/JanambeController.h"
#include "game/fighters/player/KabaController.h"
#include "game/fighters/player/KarienController.h"
#include "game/fighters/player/KasindaiController.h"
#include "game/fighters/player/KelfalaController.h"
#include "game/fighters/player/KelfalaLegendController.h"
#include "game/fighters/player/MekarubaController.h"
#include "game/fighters/player/MigraController.h"
#include "game/fighters/player/PisoloController.h"
#include "game/fighters/player/RasashiController.h"
#include "game/fighters/player/RilinController.h"
#include "game/fighters/player/RevetaController.h"
#include "game/fighters/player/RevetaSSj4GodController.h"
#include "game/fighters/player/RyjenController.h"
#include "game/fighters/player/SamazuController.h"
#include "game/fighters/player/SappaController.h"
#include "game/fighters/player/SaruteController.h"
#include "game/fighters/player/SherinController.h"
#include "game/fighters/player/TarunoController.h"
#include "game/fighters/player/TarunoTailBeastController.h"
#include "game/fighters/player/TasukeSusanooController.h"
#include "game/fighters/player/ToraForm1Controller.h"
#include "game/fighters/player/ToraForm2Controller.h"
#include "game/fighters/player/TorroController.h"
#include "game/fighters/player/TrankController.h"
#include "game/fighters/player/VellController.h"
#include "game/fighters/player/VigittoController.h"
#include "game/fighters/player/WixController.h"

// The vector is returned by value and built anew on each call, so a caller that changes its copy
// doesn't affect the next one. A fighter whose header is included but whose call is left out still
// compiles and is simply absent from the result, and a call entered twice gives two records for
// the same controller, as nothing here checks for duplicates.
std::vector<FighterClass> PlayerFighters() {
    // The calls run from top to bottom, as a braced list guarantees, and the records keep that
    // order: GokiController's is at index 0 and FizeaController's at index 1. The order differs
    // from that of the includes, so sorting the entries would change the result. Go through
    // Class() rather than building a record here, because a controller may adjust its own:
    // PisoloController, for one, sets the component of its ultimate's key before returning.
    return {
        GokiController::Class(),
        FizeaController::Class(),
        GogettoController::Class(),
        KabaController::Class(),
        KarienController::Class(),
        KasindaiController::Class(),
        SaruteController::Class(),
        TarunoTailBeastController::Class(),
        ToraForm2Controller::Class(),
        VellController::Class(),
        EvilGokiController::Class(),
        GokanController::Class(),
        JanambeController::Class(),
        SherinController::Class(),
        AsukaController::Class(),
        BabyGetaController::Class(),
        BrolinController::Class(),
        MekarubaController::Class(),
        TarunoController::Class(),
        PisoloController::Class(),
        WixController::Class(),
        GokiSSJBlueController::Class(),
        GokiSSJ2Controller::Class(),
        MigraController::Class(),
        ChampoController::Class(),
        HeatController::Class(),
        Andread18Controller::Class(),
        HaretController::Class(),
        BeerasController::Class(),
        GotekController::Class(),
        Andread16Controller::Class(),
        Andread17Controller::Class(),
        Andread21Controller::Class(),
        RasashiController::Class(),
        CullerGoldenController::Class(),
        DarubaController::Class(),
        FyuController::Class(),
        CullerController::Class(),
        VigittoController::Class(),
        TasukeSusanooController::Class(),
        EvilBooController::Class(),
        TorroController::Class(),
        TrankController::Class(),
        RilinController::Class(),
        ToraForm1Controller::Class(),
        SamazuController::Class(),
        KelfalaController::Class(),
        KelfalaLegendController::Class(),
        RevetaController::Class(),
        RevetaSSj4GodController::Class(),
        FatbooController::Class(),
        RyjenController::Class(),
        SappaController::Class(),
    };
}
