#include "Options.h"

#include <charconv>
#include <ctime>

#include "game/core/DateTime.h"

namespace {
// A local date and time ("2026-12-26T03:00" or with ":ss") as a point in time.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(const std::string& text) {
    const auto at = DateTime::Parse(text);
    if (!at || text.find('-') == std::string::npos) return std::nullopt;
    std::tm local = at->CivilParts();
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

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
           "  --now YYYY-MM-DDTHH:MM[:SS]  the run's fixed local time (daily rewards, reminders)\n"
           "  --trace FILE         write the event trace (JSON lines) to FILE\n"
           "  --screenshot N:FILE  window: save a BMP picture after frame N (repeatable)\n"
           "  --unpaced            window: run frames as fast as they draw\n"
           "  --fight MODE         a fight at once: story, versus, tournament, training or tutorial\n"
           "  --player ID          the fight's player fighter (with --fight)\n"
           "  --opponent ID        the fight's computer fighter (with --fight)\n"
           "  --difficulty N       versus and tournament: the computer's difficulty, 0 easy to 4 (with --fight)\n"
           "  --pilot random       the player's side plays itself in every fight\n"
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
            if (out.dataDir.empty()) { error = "--data-dir needs a folder, not an empty text"; return false; }
        } else if (a == "--now") {
            if (!value(v)) return false;
            out.now = ParseLocalTime(v);
            if (!out.now) { error = "--now needs a local time YYYY-MM-DDTHH:MM[:SS], not '" + v + "'"; return false; }
        } else if (a == "--trace") {
            if (!value(out.traceFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            size_t colon = v.find(':');
            int64_t n = 0;
            if (colon == std::string::npos || colon + 1 >= v.size() || !ParseNumber(v.substr(0, colon), n) || n < 0) {
                error = "--screenshot needs FRAME:FILE, not '" + v + "'";
                return false;
            }
            out.screenshots.emplace_back(n, v.substr(colon + 1));
        } else if (a == "--unpaced") {
            out.unpaced = true;
        } else if (a == "--fight") {
            if (!value(v)) return false;
            if (v != "story" && v != "versus" && v != "tournament" && v != "training" && v != "tutorial") {
                error = "--fight needs story, versus, tournament, training or tutorial, not '" + v + "'";
                return false;
            }
            out.fight = v;
        } else if (a == "--player" || a == "--opponent") {
            int id = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, id) || id < 0) { error = a + " needs a fighter id (a whole number >= 0), not '" + v + "'"; return false; }
            (a == "--player" ? out.fightPlayer : out.fightOpponent) = id;
        } else if (a == "--difficulty") {
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0 || n > 4) { error = "--difficulty needs 0 to 4, not '" + v + "'"; return false; }
            out.difficulty = n;
        } else if (a == "--pilot") {
            if (!value(v)) return false;
            if (v != "random") { error = "--pilot knows only 'random', not '" + v + "'"; return false; }
            out.pilot = v;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (out.fight.empty()) {
        if (out.fightPlayer || out.fightOpponent || out.difficulty) {
            error = "--player, --opponent and --difficulty go with --fight";
            return false;
        }
    } else if (!out.fightPlayer || !out.fightOpponent) {
        error = "--fight needs --player ID and --opponent ID";
        return false;
    }
    return true;
}
