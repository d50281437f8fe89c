#pragma once
// A seeded mutation driver for the fuzz targets, for runs without libFuzzer:
// each round takes a seed input and applies a few random edits (byte flips,
// inserts and deletions, repeated slices, tokens that hit parser limits such
// as deep brackets, huge and non-whole numbers, cut-off text).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace fuzz {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}
    std::string Mutate(const std::vector<std::string>& seeds);

private:
    void Edit(std::string& text);
    std::size_t Position(const std::string& text) { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(text.size()) + 1)); }
    engine::RandomSource random_;
};

}  // namespace fuzz
