#include "engine/storage/Json.h"

#include <cmath>
#include <cstdlib>

namespace engine {

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

ParseResult<Json> ParseJson(std::string_view text) {
    try {
        return ParseResult<Json>(Json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        return ParseResult<Json>::Failure(e.what());
    }
}

}  // namespace engine
