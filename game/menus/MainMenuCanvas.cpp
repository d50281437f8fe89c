/*
 * Puts this menu into the shared slot when the scene starts.
 */
#include "game/menus/MainMenuCanvas.h"

#include "game/core/ObjectPooling.h"

void MainMenuCanvas::Start() { ObjectPooling::MainMenu = this; }
