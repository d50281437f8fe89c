#pragma once
// How a fighter transforms.
#include <cstdint>

enum class TranformState : int32_t {
    CanNotTranform = 0,
    TranformAwaken = 1,   // transforms in place, stats swapped
    TranformNewMode = 2,  // transforms into a new fighter object
};
