#pragma once
// One field of a trace line as text ("" when absent): the value of "key",
// without quotes for a text.
#include <string>
#include <string_view>

namespace tracefield {

inline std::string Field(std::string_view line, std::string_view key) {
    const std::string k = "\"" + std::string(key) + "\":";
    const auto at = line.find(k);
    if (at == std::string_view::npos) return {};
    auto v = line.substr(at + k.size());
    if (!v.empty() && v[0] == '"') return std::string(v.substr(1, v.find('"', 1) - 1));
    return std::string(v.substr(0, v.find_first_of(",}")));
}

}  // namespace tracefield
