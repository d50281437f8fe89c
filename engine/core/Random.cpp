/*
 * Expands a 64-bit seed into four state words, steps them once per 32-bit draw, and shapes draws
 * into ints and floats. The game and the services hold separate states, and InitState reseeds
 * both.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Added to the seed for the services' stream.
constexpr uint64_t kServicesStream = 0x5EB71CE5D1A95EEDull;
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // From an all-zero state, NextU32's xors, shifts and rotations would yield zeros forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomSource::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    // An empty range takes no draw, so the state does not move.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw unbiased; a draw is rejected with probability < 1/2.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint32_t r;
    // For span 10, 2^32 % 10 is 6, so the six highest values are redrawn.
    do { r = NextU32(); } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float RandomSource::value() {
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * value(); }

RandomSource& Random::Game() {
    // A fixed state until InitState.
    static RandomSource source(0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u);
    return source;
}

RandomSource& Random::Services() {
    static RandomSource source(kServicesStream);
    return source;
}

void Random::InitState(uint64_t seed) {
    Game().Seed(seed);
    Services().Seed(seed + kServicesStream);
}

}  // namespace engine
