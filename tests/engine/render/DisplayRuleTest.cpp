// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include "engine/render/DisplayRule.h"

// Checks that the offscreen and dummy drivers count as a display only when the comma-separated
// request holds their exact name, and that a single usable setting is enough for a display to be
// named.
TEST(DisplayRule, InvisibleDriversCountOnlyWhenAskedForByName) {
    struct Case {
        const char* driver;
        const char* requested;
        bool display;
    } cases[] = {
        {"x11", nullptr, true},
        {"wayland", "x11,wayland", true},
        {"offscreen", nullptr, false},
        {"dummy", "", false},
        {"offscreen", "x11", false},
        {"offscreen", "offscreen", true},
        {"dummy", "x11,dummy", true},
        {"offscreen", "offscreenx", false},
        {"", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::DriverIsDisplay(c.driver, c.requested), c.display)
            << c.driver << " asked: " << (c.requested ? c.requested : "(unset)");

    // Null and empty arguments both count as unset, and each of the three can name a display
    // alone.
    EXPECT_FALSE(engine::DisplayNamed(nullptr, nullptr, nullptr));
    EXPECT_FALSE(engine::DisplayNamed("", "", ""));
    EXPECT_TRUE(engine::DisplayNamed(nullptr, ":0", nullptr));
    EXPECT_TRUE(engine::DisplayNamed(nullptr, nullptr, "wayland-0"));
    EXPECT_TRUE(engine::DisplayNamed("offscreen", nullptr, nullptr));
}

#endif  // OMBRELUX_HAS_WINDOW
