/*
 * Reloads the live collection screen on opening; without one, nothing happens.
 */
#include "game/menus/collection/CollectionController.h"

#include "game/menus/collection/ScrollController.h"

void CollectionController::FirstOpenPanel() {
    if (auto* screen = UICanvas::Collections::ScrollController::THIS.Get()) screen->Reload();
}
