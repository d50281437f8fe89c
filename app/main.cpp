// The program: the windowed game, or a headless run of fixed-length frames.
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "Program.h"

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
    return RunProgram(opt);
}
