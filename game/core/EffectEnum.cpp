#include "game/core/EffectEnum.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

#define OMBRELUX_EFFECT_KEY(name) #name,
constexpr std::array<std::string_view, EffectEnumCount> kNames = {OMBRELUX_EFFECT_KEYS(OMBRELUX_EFFECT_KEY)};
#undef OMBRELUX_EFFECT_KEY

// The names in an open-addressing hash table built at compile time: a name
// is found by one hash and, mostly, one compare (records name their effects
// by the thousand at a start, and pools look names up while a fight runs).
constexpr std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}
// A power of two over twice the names, so probe runs stay short.
constexpr std::size_t kSlots = std::bit_ceil(2 * static_cast<std::size_t>(EffectEnumCount));
constexpr auto kSlotOf = [] {
    std::array<std::int16_t, kSlots> slots{};
    slots.fill(-1);
    for (size_t i = 0; i < kNames.size(); ++i) {
        std::size_t at = NameHash(kNames[i]) & (kSlots - 1);
        while (slots[at] >= 0) at = (at + 1) & (kSlots - 1);
        slots[at] = static_cast<std::int16_t>(i);
    }
    return slots;
}();

}  // namespace

std::string_view EffectEnumName(EffectEnum value) {
    const int i = static_cast<int>(value);
    return (i >= 0 && i < EffectEnumCount) ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<EffectEnum> EffectEnumFromName(std::string_view name) {
    // A repeated name would have its first value, as it was inserted first.
    for (std::size_t at = NameHash(name) & (kSlots - 1); kSlotOf[at] >= 0; at = (at + 1) & (kSlots - 1))
        if (kNames[static_cast<size_t>(kSlotOf[at])] == name) return static_cast<EffectEnum>(kSlotOf[at]);
    return std::nullopt;
}
