#include "game/fighters/player/PisoloController.h"

// The ultimate's object must carry the plain beam its release takes.
FighterClass PisoloController::Class() {
    FighterClass c = ClassOf("PisoloController");
    for (FiredKey& k : c.fixedKeys)
        if (k.key == UltimateRelease.key) k.component = "UltimatePisolo";
    return c;
}
