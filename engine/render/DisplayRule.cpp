/*
 * Judges plain driver and display names without calling SDL, so both answers depend on the
 * arguments alone.
 */
#include "engine/render/DisplayRule.h"

namespace engine {

bool DriverIsDisplay(std::string_view driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return !driver.empty();
    std::string_view asked = requested ? requested : "";
    while (!asked.empty()) {
        size_t comma = asked.find(',');
        // Whole names are compared: with "x11,dummy" the first pass tries "x11", the second
        // "dummy"; spaces count.
        if (asked.substr(0, comma) == driver) return true;
        asked = comma == std::string_view::npos ? std::string_view() : asked.substr(comma + 1);
    }
    return false;
}

bool DisplayNamed(const char* requested, const char* display, const char* wayland) {
    for (const char* v : {requested, display, wayland})
        if (v && *v) return true;
    return false;
}

}  // namespace engine
