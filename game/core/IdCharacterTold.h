#pragma once
// Who speaks a line of story dialogue.
#include <cstdint>

enum class IdCharacterTold : int32_t {
    NormalId = 0,
    PlayerId = 1,
    NpcId = 2,
};
