// Every loader's fuzz target under the seeded mutation driver: a short run
// here; OMBRELUX_FUZZ_ROUNDS sets a longer one (docs/fuzzing.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "Mutator.h"
#include "engine/assets/AssetFolder.h"

namespace {

namespace fs = std::filesystem;

// Feeds each loader target its stored seeds unchanged, then mutations drawn from the same list,
// and fails when a standard exception gets out. Seeds are read as raw bytes, so line endings and
// zero bytes reach the target as stored. A target with no seeds fails before anything runs.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Seeds(const fuzz::Target& target) {
    std::vector<std::string> seeds;
    std::error_code ec;
    // With an error code passed, a missing folder gives an empty range instead of throwing, so the
    // authored seed alone can still serve.
    for (const auto& entry : fs::directory_iterator(fuzz::CorpusFolder(target.name), ec))
        if (entry.is_regular_file()) seeds.push_back(Slurp(entry.path()));
    if (target.authoredSeed) seeds.push_back(Slurp(engine::AssetFolder::PathOf(target.authoredSeed)));
    return seeds;
}

int Rounds() {
    const char* text = std::getenv("OMBRELUX_FUZZ_ROUNDS");
    // atoi gives 0 for text that is no number, so "abc", "0" and "-5" all become 1 round; unset
    // means 150.
    return text ? std::max(1, std::atoi(text)) : 150;
}

class FuzzDriver : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzDriver, SeedsAndTheirMutationsLoadWithoutFault) {
    const fuzz::Target& target = GetParam();
    const auto seeds = Seeds(target);
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << fuzz::CorpusFolder(target.name);
    auto run = [&](const std::string& input, const char* what) {
        try {
            target.run(input);
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << " let out an exception: " << e.what() << "\ninput: " << input.substr(0, 200);
        }
    };
    for (const auto& seed : seeds) run(seed, "a seed");
    uint64_t seed = 1469598103934665603ull;  // FNV-1a of the name: the same rounds on every build
    for (const char* c = target.name; *c; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    fuzz::Mutator mutator(seed);
    const int rounds = Rounds();
    // ADD_FAILURE does not end the test, so HasFailure stops the loop at the first bad mutation; a
    // failing seed skips the mutations altogether.
    for (int i = 0; i < rounds && !HasFailure(); ++i) run(mutator.Mutate(seeds), "a mutation");
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzDriver, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
