// The program: the windowed game, or a headless run of fixed-length frames.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/core/ProcessHeap.h"
#include "Program.h"

// Heap made ready for huge pages at the start: a headless start to the home
// scene touches about 3 MiB, a whole fight about 6 MiB.
constexpr std::size_t kStartHeap = std::size_t{8} << 20;

int main(int argc, char** argv) {
    engine::PrepareProcessHeap(kStartHeap);
    std::vector<std::string> args(argv + 1, argv + argc);
    Options opt;
    std::string error;
    if (!ParseOptions(args, opt, error)) {
        std::fprintf(stderr, "ombrelux: %s (see ombrelux --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("ombrelux %s\n", OMBRELUX_VERSION);
        return 0;
    }
    const int rc = RunProgram(opt, {}, /*processEnds=*/true);
    if (kSanitizedBuild) return rc;  // the leak check runs at a normal exit
    // Everything the run must do is done (records saved, trace closed): the
    // process ends without the static tables' destructors, which only free.
    std::fflush(nullptr);
    std::_Exit(rc);
}
