// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// The trace without its first line (which says whether the run was headless).
std::string Body(const std::string& trace) {
    size_t nl = trace.find('\n');
    return nl == std::string::npos ? std::string() : trace.substr(nl + 1);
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
    fs::path dir_;
};

}  // namespace

TEST_F(ProgramWindowTest, WindowedRunDrawsSavesPicturesAndWritesTheControls) {
    XvfbDisplay& x = XvfbDisplay::Shared();
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.reason();
    fs::path a = dir_ / "a.bmp", b = dir_ / "b.bmp";
    int rc = RunProgram(Env(x),
                 "--frames 200 --unpaced --seed 4 --input " + (dir_ / "input.txt").string() + " --data-dir " +
                     (dir_ / "data").string() + " --screenshot 60:" + a.string() + " --screenshot 200:" + b.string(),
                 dir_ / "err.txt");
    ASSERT_EQ(rc, 0) << Slurp(dir_ / "err.txt");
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
    std::string common = "--frames 150 --seed 11 --input " + (dir_ / "input.txt").string();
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
    EXPECT_EQ(Body(windowed), Body(headless));
}

TEST_F(ProgramWindowTest, WithoutADisplayItSaysSoAndRunsHeadless) {
    int rc = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
                 "--frames 30 --data-dir " + (dir_ / "data").string() + " --screenshot 10:" + (dir_ / "x.bmp").string(),
                 dir_ / "err.txt");
    std::string err = Slurp(dir_ / "err.txt");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_NE(err.find("no display available"), std::string::npos) << err;
    EXPECT_NE(err.find("running headless"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / "x.bmp"));
}

#endif  // OMBRELUX_HAS_WINDOW
