// The program: the windowed game, or a headless run of fixed-length frames.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/core/ProcessHeap.h"
#include "Program.h"

// Heap made ready for huge pages at the start: a headless start to the home
// scene touches about 3 MiB, a whole fight about 6 MiB.
constexpr std::size_t kStartHeap = std::size_t{8} << 20;

// Before the program's static initialisers, which allocate.
__attribute__((constructor(101))) static void PrepareHeap() { engine::PrepareProcessHeap(kStartHeap); }

#if !defined(OMBRELUX_OWN_ALLOCATOR)
// The program's small blocks (engine/core/ProcessHeap.h). The library's other
// forms (arrays, nothrow) call these; the program exports them, so the shared
// libraries' allocations and frees come here too (app/CMakeLists.txt).
void* operator new(std::size_t bytes) {
    if (void* p = engine::AllocateSmallBlock(bytes)) return p;
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    if (!engine::FreeSmallBlock(p)) std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

int main(int argc, char** argv) {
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
