#include "game/core/EffectEnum.h"

#include <array>

namespace {

#define OMBRELUX_EFFECT_KEY(name) #name,
constexpr std::array<std::string_view, EffectEnumCount> kNames = {OMBRELUX_EFFECT_KEYS(OMBRELUX_EFFECT_KEY)};
#undef OMBRELUX_EFFECT_KEY

}  // namespace

std::string_view EffectEnumName(EffectEnum value) {
    const int i = static_cast<int>(value);
    return (i >= 0 && i < EffectEnumCount) ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<EffectEnum> EffectEnumFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EffectEnum>(i);
    return std::nullopt;
}
