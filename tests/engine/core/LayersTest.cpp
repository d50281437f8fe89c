#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"

using namespace engine;

TEST(Layers, TheNamesStampChangesOnlyWhenALayerGetsAnotherName) {
    // Layers are named for the whole process: the layer renamed is given its name back.
    constexpr int kLayer = 30;
    const std::string before = Layers::LayerToName(kLayer);
    const uint32_t start = Layers::names();
    EXPECT_NE(start, 0u);
    // Named again the same (every fight scene does), or out of range: no index found by name moved.
    EXPECT_TRUE(Layers::Define(kLayer, before));
    EXPECT_FALSE(Layers::Define(Layers::kCount, "Out"));
    EXPECT_EQ(Layers::names(), start);
    EXPECT_TRUE(Layers::Define(kLayer, "Renamed"));
    const uint32_t renamed = Layers::names();
    EXPECT_NE(renamed, start);
    EXPECT_EQ(Layers::NameToLayer("Renamed"), kLayer);
    EXPECT_TRUE(Layers::Define(kLayer, before));
    EXPECT_NE(Layers::names(), renamed);
    EXPECT_EQ(Layers::NameToLayer("Renamed"), -1);
}
