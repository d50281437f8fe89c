#pragma once
// One line of story dialogue: who speaks and the term of the line.
#include <string>

#include "engine/storage/Json.h"
#include "game/core/IdCharacterTold.h"

struct Conversation {
    IdCharacterTold idTold = IdCharacterTold::NormalId;
    std::string stringConversation;
};
OMBRELUX_JSON_RECORD(Conversation, idTold, stringConversation)
