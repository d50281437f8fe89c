#pragma once
// A data asset of the serialisation tests: a list of TestData (no behaviour).
#include <vector>

#include "game/fight/diagnostics/TestData.h"

class TestSerializeOdin {
public:
    std::vector<TestData> testData;
};
