#include "Program.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/locale/Localization.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFile.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GamePlayScene.h"
#include "game/fight/manager/HeadlessFight.h"
#include "game/fight/input/RandomPilot.h"
#if OMBRELUX_HAS_WINDOW
#include <SDL.h>

#include "engine/render/WindowFrontEnd.h"
#endif

namespace {

// Exit status of a run whose game data could not all be written.
constexpr int kExitNotSaved = 3;

// SIGINT and SIGTERM end the run after the current frame, in order: the
// store saves and the trace ends as when the loop finishes.
volatile std::sig_atomic_t quitSignal = 0;
void OnQuitSignal(int signal) { quitSignal = signal; }
// Also the game's own quit (the quit panel).
bool QuitRequested() { return quitSignal != 0 || engine::Application::QuitRequested(); }

#if OMBRELUX_HAS_WINDOW
// The windowed loop: the same fixed-length frames as a headless run, shown in
// a window and paced to real time (unless --unpaced). Returns false, having
// run nothing, when no window can be opened.
bool RunWindowed(engine::Runtime& rt, const Options& opt, std::optional<int64_t> frameLimit, const FrameObserver& afterFrame) {
    std::string why;
    if (!engine::WindowFrontEnd::DisplayAvailable(why)) {
        std::fprintf(stderr, "ombrelux: no display available (%s); running headless\n", why.c_str());
        return false;
    }
    engine::WindowFrontEnd window;
    engine::WindowOptions wo;
    if (!window.Open(wo, why)) {
        std::fprintf(stderr, "ombrelux: %s; running headless\n", why.c_str());
        return false;
    }
    window.Attach(rt);
    const double frameSeconds = opt.frameSeconds;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t next = SDL_GetPerformanceCounter();
    int64_t frames = 0;
    while (!window.ShouldQuit() && !QuitRequested() && (!frameLimit || frames < *frameLimit)) {
        window.PumpEvents();
        rt.Step(opt.frameSeconds);
        engine::Trace::Flush();  // a windowed run's trace can be followed while it runs
        ++frames;
        if (afterFrame) afterFrame(rt);
        for (const auto& [at, file] : opt.screenshots) {
            std::string error;
            if (at == frames && !window.SaveScreenshot(file, &error))
                std::fprintf(stderr, "ombrelux: screenshot: %s\n", error.c_str());
        }
        if (!opt.unpaced) {
            next += static_cast<uint64_t>(frameSeconds * static_cast<double>(frequency));
            uint64_t now = SDL_GetPerformanceCounter();
            if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
            else if (now - next > frequency / 4) next = now;  // fell far behind: do not rush to catch up
        }
    }
    window.Detach();
    ENGINE_TRACE("run_end", {"frames", static_cast<long long>(frames)});
    return true;
}
#endif

// A fight from the command line runs until its result (and one second more),
// or at most this long without --frames or --seconds.
constexpr double kFightRunCap = 300;

// Steps a headless fight; false (and the reason on stderr) when it could not start.
bool RunHeadlessFight(engine::Runtime& rt, const Options& opt, std::optional<int64_t> limit, int64_t& frames,
                      const FrameObserver& afterFrame) {
    const int64_t cap = limit.value_or(static_cast<int64_t>(kFightRunCap / opt.frameSeconds));
    const int64_t tail = static_cast<int64_t>(1.0 / opt.frameSeconds);
    int64_t overAt = -1;
    for (frames = 0; frames < cap && !QuitRequested();) {
        rt.Step(opt.frameSeconds);
        ++frames;
        if (afterFrame) afterFrame(rt);
        if (HeadlessFight::Failed()) {
            std::fprintf(stderr, "ombrelux: %s\n", HeadlessFight::Error().c_str());
            return false;
        }
        if (!limit && overAt < 0 && HeadlessFight::FightOver()) overAt = frames;
        if (overAt >= 0 && frames >= overAt + tail) break;
    }
    if (!HeadlessFight::Started() && !QuitRequested()) {
        std::fprintf(stderr, "ombrelux: the fight did not start within %lld frames\n", static_cast<long long>(frames));
        return false;
    }
    return true;
}

}  // namespace

int RunProgram(const Options& opt, const FrameObserver& afterFrame) {
    if (!opt.dataDir.empty()) {
        std::string why;
        if (!engine::StoredFile::MakeFolders(opt.dataDir, why)) {
            std::fprintf(stderr, "ombrelux: cannot use data folder '%s': %s\n", opt.dataDir.c_str(), why.c_str());
            return 2;
        }
        engine::DataFolder::Set(opt.dataDir);
    }
    engine::WallClock::Fix(opt.now);
    if (!opt.traceFile.empty() && !engine::Trace::Open(opt.traceFile)) {
        std::fprintf(stderr, "ombrelux: cannot write trace file '%s'\n", opt.traceFile.c_str());
        return 2;
    }
    engine::ScriptedInput script;
    if (!opt.inputFile.empty()) {
        std::string error;
        if (!script.LoadFile(opt.inputFile, error)) {
            std::fprintf(stderr, "ombrelux: %s\n", error.c_str());
            return 2;
        }
    }
    engine::Random::InitState(opt.seed);
    engine::PrefStore store(engine::DataFolder::Get() / engine::PrefStore::FileName);
    if (store.SetAsideFile())
        std::fprintf(stderr, "ombrelux: the save file could not be read; it was kept as '%s' and the game starts empty\n",
                     store.SetAsideFile()->string().c_str());
    else if (!store.DroppedKeys().empty())
        std::fprintf(stderr, "ombrelux: %s\n", store.LastError().c_str());
    engine::Prefs::Use(&store);
    engine::Services services = engine::Services::CreateLocal(engine::DataFolder::Get());
    services.SetLockstep(true);
    engine::Services::Use(&services);
    for (const auto& problem : engine::Localization::Current().LoadFolder(engine::Localization::DefaultFolder()))
        engine::Log::Warn("{}", problem);

    int rc = 0;
    {
        engine::Runtime rt;
        std::optional<RandomPilot> pilot;
        if (opt.pilot == "random") pilot.emplace(opt.seed);
        rt.AddHook(engine::Phase::Input, [&] {
            script.Apply(rt.frameCount());
            if (pilot) pilot->Update(rt.frameCount());
            engine::Input::BeginFrame(rt.frameCount());
            services.Update();
        }, -100);
        GameScenes::RegisterGameScenes(rt.scenes());
        GamePlayScene::Register(rt.scenes());
        if (!opt.fight.empty()) {
            // The start-up runs as usual; once home, the fight is set up as a mode screen would.
            HeadlessFight::StartWhenHomeLoads(rt.scenes(), *HeadlessFight::ParseMode(opt.fight), *opt.fightPlayer,
                                              *opt.fightOpponent, opt.difficulty);
        }
        rt.scenes().LoadScene(GameScenes::StartScene);
        std::signal(SIGTERM, OnQuitSignal);
        std::signal(SIGINT, OnQuitSignal);
        ENGINE_TRACE("run_start", {"seed", static_cast<long long>(opt.seed)}, {"headless", opt.headless});

        std::optional<int64_t> limit;
        if (opt.frames) limit = *opt.frames;
        else if (opt.seconds) limit = static_cast<int64_t>(*opt.seconds / opt.frameSeconds + 0.5);
        bool windowed = false;
#if OMBRELUX_HAS_WINDOW
        if (!opt.headless) windowed = RunWindowed(rt, opt, limit, afterFrame);
#else
        if (!opt.headless) std::fprintf(stderr, "ombrelux: built without the window; running headless\n");
#endif
        if (!windowed) {
            if (!opt.screenshots.empty()) std::fprintf(stderr, "ombrelux: no window, so no screenshots\n");
            // Scripted pointer presses reach the interface (the window delivers its own).
            rt.AddHook(engine::Phase::Input, [] { engine::UI::System().ApplyInputPointer(); }, -90);
            int64_t frames = 0;
            if (opt.fight.empty()) {
                const int64_t count = limit.value_or(600);  // ten seconds unless told otherwise
                for (; frames < count && !QuitRequested(); ++frames) {
                    rt.Step(opt.frameSeconds);
                    if (afterFrame) afterFrame(rt);
                }
            } else if (!RunHeadlessFight(rt, opt, limit, frames, afterFrame)) {
                rc = 2;
            }
            ENGINE_TRACE("run_end", {"frames", static_cast<long long>(frames)});
        }
    }
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // The store reported the failure when it happened; the exit status says it too.
    if (!store.Save() && rc == 0) rc = kExitNotSaved;
    engine::Services::Use(nullptr);
    engine::Prefs::Use(nullptr);
    engine::Trace::Close();
    return rc;
}
