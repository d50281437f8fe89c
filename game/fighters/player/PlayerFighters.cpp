#include "game/fighters/player/PlayerFighters.h"

#include "game/fighters/player/CullerGoldenController.h"
#include "game/fighters/player/EvilGokiController.h"
#include "game/fighters/player/FizeaController.h"
#include "game/fighters/player/GokanController.h"
#include "game/fighters/player/GogettoController.h"
#include "game/fighters/player/GokiController.h"
#include "game/fighters/player/JanambeController.h"
#include "game/fighters/player/KabaController.h"
#include "game/fighters/player/KarienController.h"
#include "game/fighters/player/KasindaiController.h"
#include "game/fighters/player/SaruteController.h"
#include "game/fighters/player/SherinController.h"
#include "game/fighters/player/TarunoTailBeastController.h"
#include "game/fighters/player/ToraForm2Controller.h"
#include "game/fighters/player/VellController.h"

std::vector<FighterClass> PlayerFighters() {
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
        CullerGoldenController::Class(),
    };
}
