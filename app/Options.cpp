#include "Options.h"

#include <charconv>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}
}  // namespace

const char* UsageText() {
    return "usage: ombrelux [options]\n"
           "  --headless           run without a window\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of frames\n"
           "  --seed S             seed of the random source (default 1)\n"
           "  --input FILE         scripted input (docs/input-format.md)\n"
           "  --data-dir DIR       folder for saves and service files\n"
           "  --trace FILE         write the event trace (JSON lines) to FILE\n"
           "  --help               this text\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0) { error = "--frames needs a whole number >= 0, not '" + v + "'"; return false; }
            out.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || s < 0) { error = "--seconds needs a number >= 0, not '" + v + "'"; return false; }
            out.seconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, s)) { error = "--seed needs a whole number, not '" + v + "'"; return false; }
            out.seed = s;
            out.seedGiven = true;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--trace") {
            if (!value(out.traceFile)) return false;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}
