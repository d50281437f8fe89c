#pragma once
// Colours the front end makes up for things that have no picture: a steady,
// well spread colour per id or name, and the colour field of each background.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class ColorPalette {
public:
    // Hues spread by the golden ratio, so neighbouring ids differ clearly.
    static Color FromId(int id);
    // A colour from a hash of the name (stable across runs).
    static Color FromName(std::string_view name);
    // The first whole number in the text ("Player18" -> 18), or -1.
    static int NumberIn(std::string_view text);

    // A background as a vertical gradient: top of the frame to the horizon.
    struct Field {
        Color top;
        Color bottom;
    };
    static constexpr int kBackgroundCount = 8;
    // Any index works: it wraps around the table (negatives included).
    static Field Background(int index);

    static Color FromHsv(float hue, float saturation, float value, float alpha = 1);
    static Color Scaled(Color c, float factor);  // rgb times factor, clamped
    // The same lightness and saturation at the opposite hue.
    static Color Opposite(Color c);
    static uint32_t Hash(std::string_view text);  // FNV-1a
};

}  // namespace engine
