/*
 * Tells two mission kinds apart and names them; any value but Achievement reads "Quest".
 */
#pragma once
#include <cstdint>

enum class TypeMission : int32_t {
    Achievement = 0,
    Quest = 1,
};

constexpr const char* TypeMissionName(TypeMission t) { return t == TypeMission::Achievement ? "Achievement" : "Quest"; }
