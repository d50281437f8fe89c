/*
 * Computes colours from numbers and text without keeping any state between calls. FromId, FromName
 * and Opposite each work out a hue and pass it to FromHsv, which turns it into rgb; FromName takes
 * its hue from Hash. Background reads a fixed table instead, while Scaled and NumberIn stand
 * alone.
 */
#include "engine/render/ColorPalette.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint32_t ColorPalette::Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        // Bytes are taken as unsigned, so characters above 127 hash the same whether or not plain
        // char is signed.
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color ColorPalette::FromHsv(float hue, float saturation, float value, float alpha) {
    // Wraps the hue into one turn: -0.25 becomes 0.75, which is sector 4 with f = 0.5.
    hue = hue - std::floor(hue);
    float h6 = hue * 6;
    // A tiny negative hue can round up to exactly 1, giving h6 = 6; the remainder brings that back
    // to sector 0.
    int sector = static_cast<int>(h6) % 6;
    float f = h6 - std::floor(h6);
    float p = value * (1 - saturation);
    float q = value * (1 - saturation * f);
    float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0: return {value, t, p, alpha};
        case 1: return {q, value, p, alpha};
        case 2: return {p, value, t, alpha};
        case 3: return {p, q, value, alpha};
        case 4: return {t, p, value, alpha};
        default: return {value, p, q, alpha};
    }
}

Color ColorPalette::FromId(int id) {
    double hue = std::fmod(0.11 + static_cast<double>(id) * 0.6180339887498949, 1.0);
    // fmod keeps the sign of its input, so negative ids can land below 0.
    if (hue < 0) hue += 1;
    // Alternate the value a little so ids with close hues still differ.
    float value = (id & 1) ? 0.95f : 0.82f;
    return FromHsv(static_cast<float>(hue), 0.68f, value);
}

Color ColorPalette::FromName(std::string_view name) {
    uint32_t h = Hash(name);
    return FromHsv(static_cast<float>(h % 3600) / 3600.0f, 0.6f, 0.9f);
}

int ColorPalette::NumberIn(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && !(text[i] >= '0' && text[i] <= '9')) ++i;
    if (i == text.size()) return -1;
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Checked after each digit, so n cannot overflow and the result fits an int. A larger
        // number counts as none.
        if (n > 1000000000) return -1;
    }
    return static_cast<int>(n);
}

ColorPalette::Field ColorPalette::Background(int index) {
    static constexpr Field kFields[kBackgroundCount] = {
        {{0.16f, 0.24f, 0.42f, 1}, {0.55f, 0.62f, 0.72f, 1}},  // dusk blue
        {{0.38f, 0.16f, 0.10f, 1}, {0.86f, 0.52f, 0.28f, 1}},  // desert evening
        {{0.08f, 0.22f, 0.14f, 1}, {0.40f, 0.62f, 0.40f, 1}},  // forest
        {{0.20f, 0.08f, 0.26f, 1}, {0.62f, 0.36f, 0.66f, 1}},  // violet sky
        {{0.05f, 0.05f, 0.10f, 1}, {0.24f, 0.26f, 0.40f, 1}},  // night
        {{0.40f, 0.58f, 0.78f, 1}, {0.84f, 0.90f, 0.94f, 1}},  // clear day
        {{0.30f, 0.06f, 0.06f, 1}, {0.70f, 0.24f, 0.14f, 1}},  // red rocks
        {{0.10f, 0.30f, 0.34f, 1}, {0.46f, 0.74f, 0.72f, 1}},  // sea
    };
    int i = index % kBackgroundCount;
    // The remainder keeps the sign of index: -1 gives -1 here and then 7, the last entry.
    if (i < 0) i += kBackgroundCount;
    return kFields[i];
}

Color ColorPalette::Opposite(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    float hue = 0;
    if (d > 1e-6f) {
        if (mx == c.r) hue = std::fmod((c.g - c.b) / d, 6.0f);
        else if (mx == c.g) hue = (c.b - c.r) / d + 2;
        else hue = (c.r - c.g) / d + 4;
        hue /= 6;
    }
    float sat = mx > 0 ? d / mx : 0;
    if (sat < 0.2f) return FromHsv(0.6f, 0.6f, std::max(mx, 0.5f), c.a);  // a grey gets a clear blue
    // Half a turn round, wrapped by FromHsv: orange (1, 0.5, 0) has hue 0.083 and comes back as
    // (0, 0.5, 1).
    return FromHsv(hue + 0.5f, sat, mx, c.a);
}

Color ColorPalette::Scaled(Color c, float f) {
    auto k = [f](float v) { return Mathf::Clamp01(v * f); };
    return {k(c.r), k(c.g), k(c.b), c.a};
}

}  // namespace engine
