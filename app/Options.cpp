/*
 * Turns the argument strings into one Options record and refuses malformed ones before the run
 * starts. ParseOptions walks the arguments once from left to right, splits '--name=value', and
 * lets the matching branch fetch and check its value, with small helpers converting text to
 * numbers and times. Checks between options wait until the walk is over, so their order on the
 * command line does not matter. FrameLimit derives the run's length from the filled record, for
 * those checks and for the run itself. The first failure ends the parse and leaves the record
 * partly filled.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "game/core/DateTime.h"

namespace {
// A local date and time ("2026-12-26T03:00" or with ":ss") as a point in time.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(const std::string& text) {
    const auto at = DateTime::Parse(text);
    // The dash is required on top of a successful parse, so a text without a dashed date is
    // refused even if DateTime reads it.
    if (!at || text.find('-') == std::string::npos) return std::nullopt;
    std::tm local = at->CivilParts();
    // mktime reads the parts in the machine's time zone, so the same text is another instant
    // elsewhere. It reports failure as -1.
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

// Succeeds only when the whole text is the number: "12x", " 12", "+12" and an empty text all fail,
// and `out` then keeps its old value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

// Frame counts stay well inside int64 so that sums and casts never overflow.
constexpr int64_t kMaxFrames = int64_t{1} << 53;

// Asked only about the '--name=value' form. An option whose branch below calls value() must be
// listed here too, or that form is refused while '--name value' still works.
bool NeedsValue(const std::string& name) {
    for (const char* n : {"--frames", "--seconds", "--seed", "--input", "--data-dir", "--now", "--trace", "--screenshot",
                          "--fight", "--player", "--opponent", "--difficulty", "--pilot"})
        if (name == n) return true;
    return false;
}
}  // namespace

const char* UsageText() {
    // The limits quoted here (600 frames, 300 s, difficulty 0 to 4) are plain text; change them
    // together with the code that applies them.
    return "usage: ombrelux [options]\n"
           "  --headless           run without a window; stops after 10 s (600 frames), or with\n"
           "                       --fight one second after the fight's result (at most 300 s)\n"
           "  --frames N           stop after N frames (1/60 s each)\n"
           "  --seconds S          stop after S seconds of frames\n"
           "  --seed S             seed of the random source (default 1)\n"
           "  --input FILE         scripted input (docs/input-format.md)\n"
           "  --data-dir DIR       folder for saves and service files\n"
           "  --now YYYY-MM-DDTHH:MM[:SS]  the run's fixed local time (daily rewards, reminders)\n"
           "  --trace FILE         write the event trace (JSON lines) to FILE\n"
           "  --screenshot N:FILE  window: save the picture after frame N, PNG for a .png name,\n"
           "                       else BMP (repeatable; the folder must exist)\n"
           "  --unpaced            window: run frames as fast as they draw\n"
           "  --fight MODE         a fight at once: story, versus, tournament, training or tutorial\n"
           "  --player ID          the fight's player fighter (with --fight; see --list-fighters)\n"
           "  --opponent ID        the fight's computer fighter (with --fight)\n"
           "  --difficulty N       versus and tournament: the computer's difficulty, 0 easy to 4 (with --fight)\n"
           "  --pilot random       the player's side plays itself in every fight\n"
           "  --list-fighters      print the playable fighters' ids and names\n"
           "  --version            print the version\n"
           "  --help               this text\n"
           "Options take their value as '--name value' or '--name=value'.\n"
           "Assets are looked up in $OMBRELUX_ASSETS, next to the program, or in ../share/ombrelux/assets.\n";
}

std::optional<int64_t> FrameLimit(const Options& opt) {
    // --frames wins when both are given.
    if (opt.frames) return *opt.frames;
    // Rounds to the nearest frame. The float 1/60 lies slightly above the true value, so 0.5 s
    // gives 29.999998 frames: the added half makes that 30, where a bare cast would give 29.
    if (opt.seconds) return static_cast<int64_t>(*opt.seconds / opt.frameSeconds + 0.5);
    return std::nullopt;
}

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--trace=a=b" gives the value "a=b". The value is copied
        // out before the name is cut short.
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = a.substr(eq + 1);
            a.resize(eq);
            if (!NeedsValue(a)) {
                error = "option " + a + " takes no value";
                return false;
            }
        }
        // An inline value comes first, even an empty one. Otherwise the next argument is taken
        // whatever it looks like, even with leading dashes, and advancing `i` keeps the loop from
        // reading it as an option.
        auto value = [&](std::string& v) {
            if (inlineValue) {
                v = *inlineValue;
                return true;
            }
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
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--list-fighters") {
            out.listFighters = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0 || n > kMaxFrames) {
                error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            // from_chars accepts "inf" and "nan", and NaN passes both comparisons, hence isfinite.
            // The bound is on frames rather than seconds, which keeps FrameLimit's cast in range.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0 ||
                s / out.frameSeconds > static_cast<double>(kMaxFrames)) {
                error = "--seconds needs a number of seconds from 0 to " +
                        std::to_string(static_cast<int64_t>(static_cast<double>(kMaxFrames) * out.frameSeconds)) +
                        ", not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return false;
            // No range check is needed: for an unsigned type from_chars takes no minus sign, so
            // "-1" fails to parse.
            if (!ParseNumber(v, s)) { error = "--seed needs a whole number >= 0, not '" + v + "'"; return false; }
            out.seed = s;
            out.seedGiven = true;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
            // RunProgram takes an empty dataDir as "not given", so "--data-dir=" would otherwise
            // quietly use the default folder.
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
            // Frames are counted from 1 once stepped, so frame 0 would never match. The
            // missing-colon test must come first, as the later ones compute with its position.
            // "120:shots/a.png" gives frame 120 and the folder "shots".
            if (colon == std::string::npos || colon + 1 >= v.size() || !ParseNumber(v.substr(0, colon), n) || n < 1 ||
                n > kMaxFrames) {
                error = "--screenshot needs FRAME:FILE with a frame from 1, not '" + v + "'";
                return false;
            }
            std::filesystem::path file = v.substr(colon + 1);
            // A bare file name has an empty parent, which is_directory would refuse, so the
            // current folder stands in.
            std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
            std::error_code ec;
            if (!std::filesystem::is_directory(folder, ec)) {
                error = "--screenshot: no folder '" + folder.string() + "' for '" + file.string() + "'";
                return false;
            }
            out.screenshots.emplace_back(n, file.string());
        } else if (a == "--unpaced") {
            out.unpaced = true;
        } else if (a == "--fight") {
            if (!value(v)) return false;
            // RunProgram dereferences HeadlessFight::ParseMode's result unchecked, so a mode added
            // here must be known there too.
            if (v != "story" && v != "versus" && v != "tournament" && v != "training" && v != "tutorial") {
                error = "--fight needs story, versus, tournament, training or tutorial, not '" + v + "'";
                return false;
            }
            out.fight = v;
        } else if (a == "--player" || a == "--opponent") {
            int id = 0;
            if (!value(v)) return false;
            // Only the number's form is checked, not whether such a fighter exists.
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
        // These are optionals tested for presence, so id 0 or difficulty 0 counts as given.
        // --pilot is left out because it works without --fight.
        if (out.fightPlayer || out.fightOpponent || out.difficulty) {
            error = "--player, --opponent and --difficulty go with --fight";
            return false;
        }
    } else if (!out.fightPlayer || !out.fightOpponent) {
        error = "--fight needs --player ID and --opponent ID";
        return false;
    }
    // With --seconds 0.5 the limit is 30: a picture at frame 30 passes, one at 31 fails. Without a
    // limit nothing is checked here, and RunWindowed reports pictures it never reached.
    if (std::optional<int64_t> limit = FrameLimit(out))
        for (const auto& [at, file] : out.screenshots)
            if (at > *limit) {
                error = "--screenshot " + std::to_string(at) + ":" + file + " is after the run's last frame (" +
                        std::to_string(*limit) + ")";
                return false;
            }
    if (!out.screenshots.empty() && out.headless) {
        error = "--screenshot needs the window, not --headless";
        return false;
    }
    return true;
}
