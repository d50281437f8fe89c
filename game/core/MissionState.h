/*
 * Fixes the claim states' numbers; a zero value reads as UNCLAIMED_AVAILABLE.
 */
#pragma once
#include <cstdint>

enum class MissionState : int32_t {
    UNCLAIMED_AVAILABLE = 0,
    UNCLAIMED_UNAVAILABLE = 1,
    CLAIMED = 2,
};
