#pragma once
// One fuzz target per loader of outside or authored data. A target takes any
// bytes; it must never crash, hang, leak or let an exception out, and what a
// record loader accepts must write back as text it accepts again. The test
// suite runs every target briefly through a seeded mutation driver; a
// libFuzzer build runs one at length (docs/fuzzing.md).
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;
    void (*run)(std::string_view bytes);
    // An authored file that also seeds the target, relative to the assets folder.
    const char* authoredSeed = nullptr;
};

// Test output shows a target by its name.
inline void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

const std::vector<Target>& Targets();
const Target* Find(std::string_view name);
// fuzz/corpus/<name>: the target's seeds, the repro cases among them.
std::filesystem::path CorpusFolder(std::string_view name);

}  // namespace fuzz
