#include "game/core/EffectEnum.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

#define OMBRELUX_EFFECT_KEY(name) #name,
constexpr std::array<std::string_view, EffectEnumCount> kNames = {OMBRELUX_EFFECT_KEYS(OMBRELUX_EFFECT_KEY)};
#undef OMBRELUX_EFFECT_KEY

// Eight bytes of `name` from `at` as one little-endian word.
constexpr std::uint64_t Word(std::string_view name, std::size_t at) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + at, sizeof w);
        return w;
    }
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < 8; ++i) w |= std::uint64_t{static_cast<unsigned char>(name[at + i])} << (8 * i);
    return w;
}
// Its first, middle and last eight bytes and its length, mixed (the names
// are 6 to 36 bytes; a byte-by-byte hash of the longer ones costs more
// than the compare after it).
constexpr std::uint32_t NameHash(std::string_view name) {
    const std::size_t n = name.size();
    std::uint64_t first = 0, middle = 0, last = 0;
    if (n >= 8) {
        first = Word(name, 0);
        middle = Word(name, n / 2 - 4);
        last = Word(name, n - 8);
    } else {
        for (std::size_t i = 0; i < n; ++i) first |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    }
    std::uint64_t h = first * 0x9E3779B97F4A7C15u + last;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9u + middle + n;
    return static_cast<std::uint32_t>((h * 0x94D049BB133111EBu) >> 32);
}
// The names in an open-addressing hash table built at compile time: a name
// is found by one hash and, mostly, one compare (records name their effects
// by the thousand at a start, and pools look names up while a fight runs).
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
