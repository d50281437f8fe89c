#pragma once
// Seedable random sources: the one source of the game (Random), and a
// separate one for the services (Random::Services()), so what a service draws
// (a notification's text, its minute) never shifts the game's draws.
#include <cstdint>

namespace engine {

// xoshiro128** seeded through splitmix64.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
    // A source in the given state (not all zero).
    RandomSource(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : s_{a, b, c, d} {}
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // Float in [min, max] (both ends included).
    float Range(float min, float max);
    // Float in [0, 1].
    float value();

private:
    uint32_t s_[4];
};

class Random {
public:
    // Seeds the game's source, and the services' source from the same seed on
    // a stream of its own.
    static void InitState(uint64_t seed);
    static int Range(int min, int max) { return Game().Range(min, max); }
    static float Range(float min, float max) { return Game().Range(min, max); }
    static float value() { return Game().value(); }
    static uint32_t NextU32() { return Game().NextU32(); }

    static RandomSource& Services();

private:
    static RandomSource& Game();
};

}  // namespace engine
