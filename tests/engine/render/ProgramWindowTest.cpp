// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <algorithm>
#include <csignal>
#include <functional>

#include "XvfbDisplay.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the program with extra environment settings; stderr goes to `err`.
int RunProgram(const std::string& env, const std::string& args, const fs::path& err) {
    std::string cmd = env + " " + std::string(OMBRELUX_BINARY) + " " + args + " >/dev/null 2>" + err.string();
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A saved picture, read back as 0xRRGGBB pixels.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit Picture(const fs::path& p) {
        SDL_Surface* raw = SDL_LoadBMP(p.string().c_str());
        if (!raw) return;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return;
        w = s->w;
        h = s->h;
        px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[static_cast<size_t>(y * w + x)] =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
        SDL_FreeSurface(s);
    }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

int ChannelGap(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return d;
}

bool Saturated(uint32_t c) {
    int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    return mx > 60 && mx - mn > mx * 2 / 5;
}

// Bars: long runs of one saturated colour in the top fifth of the picture
// (a row each), at least a quarter of the picture wide.
struct Bar {
    int row, x0, x1;
    uint32_t colour;
};
std::vector<Bar> FindBars(const Picture& p) {
    std::vector<Bar> bars;
    for (int y = 0; y < p.h / 5; ++y) {
        int x = 0;
        while (x < p.w) {
            uint32_t c = p.At(x, y);
            int end = x + 1;
            if (Saturated(c))
                while (end < p.w && ChannelGap(p.At(end, y), c) <= 12) ++end;
            if (end - x >= p.w / 4) {
                bool known = false;
                for (const Bar& b : bars) known = known || (b.x0 == x && b.x1 == end && b.colour == c);
                if (!known) bars.push_back({y, x, end, c});
            }
            x = end;
        }
    }
    return bars;
}

// How many pixels of the bar's row still have the bar's colour.
int StillLit(const Picture& p, const Bar& b) {
    int n = 0;
    for (int x = b.x0; x < b.x1; ++x) n += ChannelGap(p.At(x, b.row), b.colour) <= 20;
    return n;
}

// The trace without its first line (which says whether the run was headless)
// and without analytics events: analytics is switched on by a remote-config
// completion on a worker thread, so an early event's presence depends on timing.
std::string Body(const std::string& trace) {
    std::istringstream in(trace);
    std::string line, out;
    std::getline(in, line);
    while (std::getline(in, line))
        if (line.find("\"ev\":\"analytics\"") == std::string::npos) out += line + "\n";
    return out;
}

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ombrelux-program-window-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // Walk right, strike, guard, go back: the same moves a player makes with the keys.
        std::ofstream(dir_ / "input.txt") << "10 axis 1 0\n40 axis 0 0\n50 tap Att\n60 press Defense\n90 release Defense\n"
                                             "100 tap Shoot\n120 back\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Env(const XvfbDisplay& x) const {
        return "DISPLAY=" + x.name() + " XDG_CONFIG_HOME=" + (dir_ / "config").string() + " SDL_AUDIODRIVER=dummy";
    }
    static bool WaitFor(const std::function<bool()>& done, int tenths) {
        for (int i = 0; i < tenths && !done(); ++i) usleep(100000);
        return done();
    }
    // Starts the program in the window, in real time, in the background; its
    // window's id (xdotool) once shown and once frame `readyFrame`'s screenshot
    // `ready` is written, or "" (the reason in `failure`).
    std::string StartInWindow(const XvfbDisplay& x, const std::string& args, int readyFrame, const fs::path& ready,
                              pid_t& pid, std::string& failure) {
        const fs::path pidFile = dir_ / "pid";
        const std::string start = Env(x) + " " + OMBRELUX_BINARY + " " + args + " --screenshot " + std::to_string(readyFrame) + ":" + ready.string() +
                                  " >/dev/null 2>" + (dir_ / "err.txt").string() + " & echo $! >" + pidFile.string();
        if (std::system(start.c_str()) != 0) return failure = "the program did not start", "";
        pid = static_cast<pid_t>(std::stol(Slurp(pidFile)));
        std::string window;
        const bool shown = WaitFor([&] {
            std::string out = dir_ / "win.txt";
            std::system(("DISPLAY=" + x.name() + " xdotool search --name '^Ombrelux$' >" + out + " 2>/dev/null").c_str());
            window = Slurp(out);
            return !window.empty();
        }, 100);
        if (!shown || !WaitFor([&] { return fs::exists(ready); }, 300)) return failure = Slurp(dir_ / "err.txt"), "";
        return window.substr(0, window.find('\n'));
    }
    fs::path dir_;
};

}  // namespace

TEST_F(ProgramWindowTest, WindowedRunDrawsSavesPicturesAndWritesTheControls) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    fs::path a = dir_ / "a.bmp", b = dir_ / "b.bmp", c = dir_ / "c.PNG";
    int rc = RunProgram(Env(x),
                 "--frames 200 --unpaced --seed 4 --input " + (dir_ / "input.txt").string() + " --data-dir " +
                     (dir_ / "data").string() + " --screenshot 60:" + a.string() + " --screenshot 200:" + b.string() +
                     " --screenshot=100:" + c.string(),
                 dir_ / "err.txt");
    ASSERT_EQ(rc, 0) << Slurp(dir_ / "err.txt");
    EXPECT_EQ(Slurp(c).substr(0, 8), "\x89PNG\r\n\x1a\n") << "a .png name gets PNG bytes";
    EXPECT_EQ(Slurp(dir_ / "err.txt").find("running headless"), std::string::npos) << Slurp(dir_ / "err.txt");
    for (const fs::path& p : {a, b}) {
        SDL_Surface* raw = SDL_LoadBMP(p.string().c_str());
        ASSERT_TRUE(raw) << p << ": " << SDL_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, 1280);
        EXPECT_EQ(s->h, 720);
        // Not blank: the 16:9 frame is drawn over the whole window.
        int lit = 0, total = 0;
        for (int y = 0; y < s->h; y += 8)
            for (int xx = 0; xx < s->w; xx += 8) {
                uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[xx];
                lit += (v & 0xFFFFFF) != 0;
                ++total;
            }
        EXPECT_GT(lit, total * 9 / 10) << p;
        SDL_FreeSurface(s);
    }
    std::string controls = Slurp(dir_ / "config" / "ombrelux" / "controls.json");
    EXPECT_NE(controls.find("\"Att\": [\"J\"]"), std::string::npos) << controls;
}

TEST_F(ProgramWindowTest, TheWindowDrivesTheSameGameAsAHeadlessRun) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    // A fight: walk in and strike (the fighters are released at about frame 310).
    {
        std::ofstream f(dir_ / "fight.txt");
        f << "320 axis 1 0\n390 axis 0 0\n";
        for (int frame = 395; frame < 560; frame += 12) f << frame << " tap Att\n";
        f << "570 tap Shoot\n";
    }
    std::string common = "--fight versus --player 15 --opponent 23 --frames 600 --seed 11 --input " +
                         (dir_ / "fight.txt").string();
    ASSERT_EQ(RunProgram(Env(x), common + " --unpaced --data-dir " + (dir_ / "w").string() + " --trace " + (dir_ / "w.jsonl").string(),
                  dir_ / "w.err"),
              0)
        << Slurp(dir_ / "w.err");
    ASSERT_EQ(RunProgram("", common + " --headless --data-dir " + (dir_ / "h").string() + " --trace " + (dir_ / "h.jsonl").string(),
                  dir_ / "h.err"),
              0)
        << Slurp(dir_ / "h.err");
    std::string windowed = Slurp(dir_ / "w.jsonl"), headless = Slurp(dir_ / "h.jsonl");
    ASSERT_FALSE(headless.empty());
    EXPECT_NE(headless.find("\"ev\":\"health\""), std::string::npos) << "the strikes should land";
    std::istringstream w(Body(windowed)), h(Body(headless));
    std::string wl, hl;
    int line = 2;
    while (true) {
        bool moreW = static_cast<bool>(std::getline(w, wl)), moreH = static_cast<bool>(std::getline(h, hl));
        if (!moreW && !moreH) break;
        ASSERT_EQ(wl, hl) << "first difference at trace line " << line;
        ++line;
    }
}

TEST_F(ProgramWindowTest, AFightInTheWindowShowsItsHitsOnTheHealthBars) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    fs::path before = dir_ / "before.bmp", after = dir_ / "after.bmp", trace = dir_ / "fight.jsonl";
    // The player's side plays itself from the seed; the computer fights back.
    int rc = RunProgram(Env(x),
                        "--fight versus --player 15 --opponent 23 --difficulty 2 --pilot random --seed 3 --unpaced "
                        "--frames 1000 --data-dir " + (dir_ / "data").string() + " --trace " + trace.string() +
                            " --screenshot 250:" + before.string() + " --screenshot 1000:" + after.string(),
                        dir_ / "err.txt");
    ASSERT_EQ(rc, 0) << Slurp(dir_ / "err.txt");
    // Hits were dealt between the two pictures.
    std::istringstream lines(Slurp(trace));
    std::string line;
    int hits = 0;
    while (std::getline(lines, line)) {
        if (line.find("\"ev\":\"health\"") == std::string::npos) continue;
        size_t at = line.find("\"f\":");
        long frame = at == std::string::npos ? -1 : std::strtol(line.c_str() + at + 4, nullptr, 10);
        if (frame > 250 && frame <= 1000) ++hits;
    }
    ASSERT_GT(hits, 0) << "no hit in the fight's first 1000 frames";

    Picture a(before), b(after);
    ASSERT_EQ(a.w, 1280);
    ASSERT_EQ(b.w, 1280);
    std::vector<Bar> bars = FindBars(a);
    ASSERT_GE(bars.size(), 2u) << "no health bars found in the first picture";
    int shrunk = 0;
    for (const Bar& bar : bars) shrunk += StillLit(b, bar) < (bar.x1 - bar.x0) - 4;
    EXPECT_GT(shrunk, 0) << "no bar changed after " << hits << " hits";
}

TEST_F(ProgramWindowTest, AFightPlayedWithMousePressesOnTheOnScreenControls) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    const fs::path trace = dir_ / "mouse.jsonl", ready = dir_ / "ready.bmp";
    // Real time, no scripted input: only the mouse plays. Frame 200's picture
    // says the fighters are released (the trace is written in blocks).
    pid_t pid = 0;
    std::string failure;
    const std::string window = StartInWindow(x, "--fight versus --player 15 --opponent 23 --difficulty 0 --seed 2 "
                                                "--frames 1080 --data-dir " + (dir_ / "data").string() +
                                                " --trace " + trace.string(), 200, ready, pid, failure);
    ASSERT_FALSE(window.empty()) << failure;
    const std::string xdo = "DISPLAY=" + x.name() + " xdotool ";
    // Canvas pixels (1920 x 1080, origin bottom left) to the 1280 x 720 window.
    auto at = [&](int cx, int cy) {
        return "mousemove --window " + window + " " + std::to_string(cx * 2 / 3) + " " + std::to_string(720 - cy * 2 / 3);
    };
    // Strike with the attack button, then drag the joystick right and hold
    // it; three rounds, so that a round spent under the computer's blows or
    // in the freeze of its special move does not decide.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::system((xdo + at(1760, 160) + " mousedown 1 sleep 0.08 mouseup 1 sleep 0.3").c_str()), 0);
        EXPECT_EQ(std::system((xdo + at(260, 220) + " mousedown 1 sleep 0.1 " + at(300, 220) + " sleep 0.1 " +
                               at(390, 225) + " sleep 0.8 mouseup 1").c_str()), 0);
    }
    ASSERT_TRUE(WaitFor([&] { return kill(pid, 0) != 0; }, 400)) << "the run did not end";
    const std::string t = Slurp(trace);
    EXPECT_NE(t.find("\"headless\":false"), std::string::npos);
    EXPECT_NE(t.find("\"side\":\"player\",\"state\":\"MoveForward\""), std::string::npos) << "the drag moved nobody";
    EXPECT_NE(t.find("\"side\":\"player\",\"state\":\"Attack1\""), std::string::npos) << "the clicks struck nothing";
}

TEST_F(ProgramWindowTest, AGiftCodeIsTypedOnTheKeyboardIntoItsField) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    const fs::path trace = dir_ / "code.jsonl", ready = dir_ / "ready.bmp";
    pid_t pid = 0;
    std::string failure;
    const std::string window =
        StartInWindow(x, "--frames 900 --data-dir " + (dir_ / "data").string() + " --trace " + trace.string(), 100, ready,
                      pid, failure);
    ASSERT_FALSE(window.empty()) << failure;
    const std::string xdo = "DISPLAY=" + x.name() + " xdotool ";
    auto click = [&](int cx, int cy) {
        return "mousemove --window " + window + " " + std::to_string(cx * 2 / 3) + " " + std::to_string(720 - cy * 2 / 3) +
               " click 1 sleep 0.5 ";
    };
    // Settings, its gift-code button, the field; typed keys, then Redeem.
    // (xdotool's type takes the rest of its command line as text: one call each.)
    EXPECT_EQ(std::system((xdo + click(1800, 80) + click(960, 135) + click(960, 600)).c_str()), 0);
    for (const char* keys : {"type --delay 80 nopf", "key BackSpace", "type e"})
        EXPECT_EQ(std::system((xdo + keys + " && sleep 0.3").c_str()), 0);
    EXPECT_EQ(std::system((xdo + click(960, 430)).c_str()), 0);
    ASSERT_TRUE(WaitFor([&] { return kill(pid, 0) != 0; }, 400)) << "the run did not end";
    const std::string t = Slurp(trace);
    EXPECT_NE(t.find("\"panel\":\"GiftCodePanel\""), std::string::npos) << "the gift-code panel did not open";
    // "nope" is no code: refused, which needs text in the field (an empty one says so instead).
    EXPECT_NE(t.find("\"ev\":\"gift_code_refused\""), std::string::npos) << "nothing was typed";
}

TEST_F(ProgramWindowTest, TheHomeScreenIsDrawnAndClicksAndTheBackKeyFindTheirWayBack) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    // A later start (the tutorial done), so the home screen stays up.
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "prefs.json")
        << R"({"format":"ombrelux-prefs","version":1,"entries":{"FirstOpenGame":{"int":1},"Tutorial":{"int":1}}})";
    // The achievements button (canvas 1020, 390), then the top bar's back button;
    // the shop button (660, 230), then the back key.
    std::ofstream(dir_ / "home.txt") << "60 click 1020 390\n100 click 100 1010\n140 click 660 230\n180 back\n";
    std::string shots;
    for (int f : {50, 90, 130, 170, 210}) shots += " --screenshot " + std::to_string(f) + ":" + (dir_ / (std::to_string(f) + ".bmp")).string();
    int rc = RunProgram(Env(x), "--frames 215 --unpaced --input " + (dir_ / "home.txt").string() + " --data-dir " +
                                    (dir_ / "data").string() + shots,
                        dir_ / "err.txt");
    ASSERT_EQ(rc, 0) << Slurp(dir_ / "err.txt");
    Picture home(dir_ / "50.bmp"), missions(dir_ / "90.bmp"), back(dir_ / "130.bmp"), shop(dir_ / "170.bmp"),
        again(dir_ / "210.bmp");
    ASSERT_EQ(home.w, 1280);
    auto differing = [](const Picture& a, const Picture& b) {
        int n = 0;
        for (size_t i = 0; i < a.px.size(); i += 7) n += ChannelGap(a.px[i], b.px[i]) > 40;
        return n;
    };
    const int samples = static_cast<int>(home.px.size() / 7);
    // The home screen is drawn: its green play button in the middle (canvas 960, 600).
    EXPECT_TRUE(Saturated(home.At(640, 320)));
    // The top bar's red back button (window 67, 47) shows only away from home.
    auto red = [](uint32_t c) { return ((c >> 16) & 255) > 150 && ((c >> 8) & 255) < 120; };
    EXPECT_FALSE(red(home.At(67, 47)));
    EXPECT_TRUE(red(missions.At(67, 47)));
    EXPECT_TRUE(red(shop.At(67, 47)));
    EXPECT_GT(differing(home, missions), samples / 10);
    EXPECT_GT(differing(home, shop), samples / 10);
    // Back home twice, by the button and by the back key: the same picture.
    EXPECT_LT(differing(home, back), samples / 100);
    EXPECT_LT(differing(home, again), samples / 100);
}

TEST_F(ProgramWindowTest, WithoutADisplayItSaysSoAndRunsHeadless) {
    // SDL's invisible drivers are no display unless asked for by name.
    struct Case {
        const char* env;
        bool headless;
        const char* says;
    } cases[] = {
        {"SDL_VIDEODRIVER=x11", true, "no display available"},
        {"", true, "DISPLAY and WAYLAND_DISPLAY are not set"},
        {"DISPLAY=:59999", true, "invisible 'offscreen' video driver"},
        {"SDL_VIDEODRIVER=offscreen", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        fs::path trace = dir_ / "t.jsonl", err = dir_ / "err.txt";
        int rc = RunProgram(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=") +
                                (dir_ / "config").string() + " " + c.env,
                            "--frames 30 --unpaced --data-dir " + (dir_ / "data").string() + " --trace " + trace.string(),
                            err);
        std::string said = Slurp(err), first = Slurp(trace).substr(0, Slurp(trace).find('\n'));
        EXPECT_EQ(rc, 0) << said;
        EXPECT_NE(first.find(c.headless ? "\"headless\":true" : "\"headless\":false"), std::string::npos) << first;
        EXPECT_EQ(said.find("running headless") != std::string::npos, c.headless) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        if (!*c.env) {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
    // Screenshots without a window are a failure, not a silent success.
    EXPECT_EQ(RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
                         "--frames 30 --data-dir " + (dir_ / "data").string() + " --screenshot 10:" +
                             (dir_ / "x.bmp").string(),
                         dir_ / "err.txt"),
              2);
    EXPECT_FALSE(fs::exists(dir_ / "x.bmp"));
}

#endif  // OMBRELUX_HAS_WINDOW
