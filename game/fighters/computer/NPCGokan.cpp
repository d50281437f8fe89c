/*
 * Derives the twin's class from GokanController's, with RegisterStrikeEvents as its event hook.
 */
#include "game/fighters/computer/NPCGokan.h"

FighterClass NPCGokan::Class() {
    return FighterClass::TwinOf<NPCGokan>(GokanController::Class(), "NPCGokan", &RegisterStrikeEvents);
}
