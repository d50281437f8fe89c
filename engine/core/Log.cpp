/*
 * Prints level and message to stderr; the precision bounds the unterminated level view.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(std::string_view level, const std::string& msg) {
    std::fprintf(stderr, "ombrelux %.*s: %s\n", static_cast<int>(level.size()), level.data(), msg.c_str());
}

}  // namespace engine
