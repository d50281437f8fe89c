#pragma once
// A plain record of the serialisation tests (no behaviour).
#include <map>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ModeNpc.h"

struct TestData {
    ModeNpc mode = ModeNpc::Easy;
    std::vector<int> listInt;
    std::map<int, int> dict;
};
