#include "game/core/EffectEnum.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

#define OMBRELUX_EFFECT_KEY(name) #name,
constexpr std::array<std::string_view, EffectEnumCount> kNames = {OMBRELUX_EFFECT_KEYS(OMBRELUX_EFFECT_KEY)};
#undef OMBRELUX_EFFECT_KEY

// The names in name order with their values, sorted at compile time: a name
// is found by binary search (pools look names up while a fight runs).
constexpr auto kByName = [] {
    std::array<std::pair<std::string_view, int>, EffectEnumCount> byName{};
    for (size_t i = 0; i < kNames.size(); ++i) byName[i] = {kNames[i], static_cast<int>(i)};
    std::sort(byName.begin(), byName.end());
    return byName;
}();

}  // namespace

std::string_view EffectEnumName(EffectEnum value) {
    const int i = static_cast<int>(value);
    return (i >= 0 && i < EffectEnumCount) ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<EffectEnum> EffectEnumFromName(std::string_view name) {
    const auto it = std::lower_bound(kByName.begin(), kByName.end(), name,
                                     [](const auto& entry, std::string_view n) { return entry.first < n; });
    if (it == kByName.end() || it->first != name) return std::nullopt;
    return static_cast<EffectEnum>(it->second);
}
