// libFuzzer entry: OMBRELUX_FUZZ_TARGET names the target (FuzzTargets.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzTargets.h"

namespace {
const fuzz::Target* target = nullptr;
}

// libFuzzer calls this once before the first input, so an unset or unknown name ends the process
// here with status 2 and a list of the names. LLVMFuzzerTestOneInput can therefore use target
// without a null check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("OMBRELUX_FUZZ_TARGET");
    target = name ? fuzz::Find(name) : nullptr;
    if (!target) {
        std::fprintf(stderr, "set OMBRELUX_FUZZ_TARGET to one of:");
        for (const auto& t : fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
