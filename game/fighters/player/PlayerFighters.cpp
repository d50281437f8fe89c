#include "game/fighters/player/PlayerFighters.h"

#include "game/fighters/player/AsukaController.h"
#include "game/fighters/player/BabyGetaController.h"
#include "game/fighters/player/BrolinController.h"
#include "game/fighters/player/ChampoController.h"
#include "game/fighters/player/GokiController.h"
#include "game/fighters/player/GokiSSJ2Controller.h"
#include "game/fighters/player/GokiSSJBlueController.h"
#include "game/fighters/player/HeatController.h"
#include "game/fighters/player/MekarubaController.h"
#include "game/fighters/player/MigraController.h"
#include "game/fighters/player/PisoloController.h"
#include "game/fighters/player/TarunoController.h"
#include "game/fighters/player/WixController.h"

std::vector<FighterClass> PlayerFighters() {
    return {GokiController::Class(),   AsukaController::Class(),  BabyGetaController::Class(),
            BrolinController::Class(), MekarubaController::Class(), TarunoController::Class(),
            PisoloController::Class(), WixController::Class(),    GokiSSJBlueController::Class(),
            GokiSSJ2Controller::Class(),    MigraController::Class(),
            ChampoController::Class(),  HeatController::Class()};
}
