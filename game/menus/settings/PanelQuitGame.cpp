/*
 * Leaves a trace event first, then asks the application to quit.
 */
#include "game/menus/settings/PanelQuitGame.h"

#include "engine/core/Application.h"
#include "engine/core/Trace.h"

void PanelQuitGame::QuitGame() {
    ENGINE_TRACE("quit_game");
    engine::Application::Quit();
}
