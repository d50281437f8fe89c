#include "Program.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetFolder.h"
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
#include "engine/storage/JsonFile.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFile.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "engine/window/WindowModule.h"
#include "game/core/CharacterName.h"
#include "game/core/CreepData.h"
#include "game/core/DailyRewardData.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/NotificationData.h"
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPooling.h"
#include "game/core/ParamForModeNpc.h"
#include "game/core/StoryData.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/input/RandomPilot.h"
#include "game/fight/manager/HeadlessFight.h"
#include "game/fighters/FighterTemplates.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HomeMenuLayout.h"

namespace {

namespace fs = std::filesystem;

// Exit status of a run whose game data could not all be written.
constexpr int kExitNotSaved = 3;

// SIGINT and SIGTERM end the run after the current frame, in order: the
// store saves and the trace ends as when the loop finishes.
volatile std::sig_atomic_t quitSignal = 0;
void OnQuitSignal(int signal) { quitSignal = signal; }
// Also the game's own quit (the quit panel).
bool QuitRequested() { return quitSignal != 0 || engine::Application::QuitRequested(); }

// Reads a language file ahead for the folder load that follows.
bool LanguageAhead(const char* relative) {
    return engine::Localization::Current().ReadAhead(engine::AssetFolder::Get() / relative);
}

// The files the program cannot run without, under the assets folder. Those
// whose document every start reads on its way home are parsed by the check,
// once, for the loader that reads them next; those read into structures on
// the way home (data, the language files and the home layout) are read so
// here, ahead, for their loader (DataAssets::ReadAhead,
// Localization::ReadAhead, UILayout::ReadNodes); the others
// (what a fight reads) are only checked, building nothing, unless the run
// starts with a fight: then the fight's tables are read ahead too.
struct RequiredAsset {
    const char* path;
    bool documentReadByEveryStart = false;
    bool (*readAhead)() = nullptr;          // true when the file read into its structure
    bool (*readAheadForFight)() = nullptr;  // the same, in a run that starts with a fight
};
constexpr RequiredAsset kRequiredAssets[] = {
    {"data/DataCharacter.json", false, [] { return DataAssets::ReadAhead<DataCharacter>("DataCharacter"); }},
    {"data/DataModeNpc.json", false, [] { return DataAssets::ReadAhead<std::vector<ParamForModeNpc>>("DataModeNpc"); }},
    {"data/Collection.json", false,
     [] { return DataAssets::ReadAhead<std::vector<ElementDataCharacter>>("Collection"); }},
    {"data/CommingSoon.json", false,
     [] { return DataAssets::ReadAhead<std::vector<ElementDataCharacter>>("CommingSoon"); }},
    {"data/CreepData.json", false, [] { return DataAssets::ReadAhead<CreepData>("CreepData"); }},
    {"data/DailyRewardData.json", false, [] { return DataAssets::ReadAhead<DailyRewardData>("DailyRewardData"); }},
    {"data/EffectPools.json", false, [] { return DataAssets::ReadAhead<std::vector<ObjectPool>>("EffectPools"); }},
    {"data/EffectTemplates.json", false, nullptr,
     [] { return DataAssets::ReadAhead<EffectTemplateTable>("EffectTemplates"); }},
    {"data/FighterTemplates.json", false, nullptr,
     [] { return DataAssets::ReadAhead<FighterTemplateTable>("FighterTemplates"); }},
    {"data/NotificationData.json", false, [] { return DataAssets::ReadAhead<NotificationData>("NotificationData"); }},
    {"data/ObjectPooling.json", true},
    {"data/SoundManager.json", true},
    {"data/StoryData.json", false, [] { return DataAssets::ReadAhead<StoryData>("StoryData"); }},
    {"locale/English.json", false, [] { return LanguageAhead("locale/English.json"); }},
    {"locale/Vietnamese.json", false, [] { return LanguageAhead("locale/Vietnamese.json"); }},
    {"animation/PlayerFighter.controller.json"},
    {"animation/NpcFighter.controller.json"},
    {"skeleton/Fighter.json"},
    {"audio/clips.json"},
    {"camera/shakes.json"},
    {"layout/HomeScene.json", false, [] { return engine::UILayout::ReadNodes(HomeMenuLayout::LayoutPath()).Ok(); }},
};

// Whether the file gives a document: parsed and kept (ReadJsonFile's cache)
// when the start reads that document anyway, else only checked.
bool IsJsonAsset(const fs::path& path, bool documentReadByEveryStart) {
    return documentReadByEveryStart ? engine::ReadJsonFile(path).document != nullptr : engine::IsJsonFile(path);
}

// Whether the asset reads as JSON (into its structure, as a document, or
// only checked).
bool ReadsAsJson(const RequiredAsset& asset, const fs::path& path, bool fight) {
    if (asset.readAhead && asset.readAhead()) return true;
    if (fight && asset.readAheadForFight && asset.readAheadForFight()) return true;
    const std::string_view name(asset.path);
    if (name.starts_with("data/"))
        return IsJsonAsset(DataAssets::PathOf(name.substr(5, name.size() - 10)), asset.documentReadByEveryStart);
    if (IsJsonAsset(path, asset.documentReadByEveryStart)) return true;
    // Comments, which the game's reader does not take, are still allowed here.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::accept(text.str(), /*ignore_comments=*/true);
}

// False with a line naming the folder or file when an asset is missing or
// unreadable. `fight`: the run starts with a fight.
bool CheckAssets(std::string& error, bool fight) {
    const fs::path& root = engine::AssetFolder::Get();
    std::error_code ec;
    if (root.empty()) {
        error = engine::AssetFolder::NotFoundMessage();
        return false;
    }
    if (!fs::is_directory(root, ec)) {
        error = "the assets folder '" + root.string() + "' (OMBRELUX_ASSETS) does not exist";
        return false;
    }
    for (const RequiredAsset& asset : kRequiredAssets) {
        const fs::path path = root / asset.path;
        // A file that reads was readable: only a failed one is looked at
        // again, to tell a missing or unreadable file (or a folder) from one
        // that is not JSON.
        if (ReadsAsJson(asset, path, fight)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        if (fs::is_directory(path, ec) || fd < 0) {
            error = "cannot read the asset '" + path.string() + "'";
            return false;
        }
        error = "the asset '" + path.string() + "' is not valid JSON";
        return false;
    }
    return true;
}

// True (and the problem on stderr) when the game state found its authored
// contents broken: the run stops rather than play with empty data.
bool ContentsBroken() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state || state->contentProblem.empty()) return false;
    std::fprintf(stderr, "ombrelux: %s\n", state->contentProblem.c_str());
    return true;
}

int ListFighters() {
    auto data = DataCharacter::LoadAuthored();
    if (!data) {
        std::fprintf(stderr, "ombrelux: %s\n", data.Error().c_str());
        return 2;
    }
    for (const CharacterPrivateData& f : data.Value().listDataPrivate) {
        const int id = static_cast<int>(f.name);
        if (id != 0 && !IsCreepId(id)) std::printf("%5d  %s\n", id, f.strName.c_str());
    }
    return 0;
}

// The windowed loop: the same fixed-length frames as a headless run, shown in
// the window and paced to real time (unless --unpaced). Returns 2 when a
// screenshot could not be written or was not reached.
int RunWindowed(engine::GameWindow& window, engine::Runtime& rt, const Options& opt, std::optional<int64_t> frameLimit,
                const FrameObserver& afterFrame) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(opt.frameSeconds));
    int rc = 0;
    window.Attach(rt, 0);
    Clock::time_point next = Clock::now();
    int64_t frames = 0;
    while (!window.ShouldQuit() && !QuitRequested() && (!frameLimit || frames < *frameLimit)) {
        window.PumpEvents();
        rt.Step(opt.frameSeconds);
        // A windowed run's trace can be followed while it runs; what it shows
        // is on disk by then (the frame's saves land before its lines are out).
        if (engine::Trace::enabled()) engine::StoredFile::WaitForWrites();
        engine::Trace::Flush();
        ++frames;
        if (afterFrame) afterFrame(rt);
        if (ContentsBroken()) {
            rc = 2;
            break;
        }
        for (const auto& [at, file] : opt.screenshots) {
            std::string error;
            if (at == frames && !window.SaveScreenshot(file, &error)) {
                std::fprintf(stderr, "ombrelux: screenshot: %s\n", error.c_str());
                rc = 2;
            }
        }
        if (!opt.unpaced) {
            next += frameTime;
            const Clock::time_point now = Clock::now();
            if (now < next) std::this_thread::sleep_until(next);
            else if (now - next > std::chrono::milliseconds(250)) next = now;  // fell far behind: do not rush to catch up
        }
    }
    window.Detach();
    for (const auto& [at, file] : opt.screenshots)
        if (at > frames && rc == 0) {
            std::fprintf(stderr, "ombrelux: screenshot %s not taken: the run ended at frame %lld\n", file.c_str(),
                         static_cast<long long>(frames));
            rc = 2;
        }
    ENGINE_TRACE("run_end", {"frames", static_cast<long long>(frames)});
    return rc;
}

// Loads the window module and opens a window; null (and why on stderr) when
// there is none to open, and the run goes on headless.
std::unique_ptr<engine::GameWindow> OpenWindow(engine::WindowModule& module) {
    std::string why;
    std::unique_ptr<engine::GameWindow> window = module.Create(why);
    if (window && !window->Open(engine::WindowOptions{}, why)) window.reset();
    if (!window) std::fprintf(stderr, "ombrelux: %s; running headless\n", why.c_str());
    return window;
}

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
        if (ContentsBroken()) return false;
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

int RunProgram(const Options& opt, const FrameObserver& afterFrame, bool processEnds) {
    if (std::string error; !CheckAssets(error, !opt.fight.empty())) {
        std::fprintf(stderr, "ombrelux: %s\n", error.c_str());
        return 2;
    }
    if (opt.listFighters) return ListFighters();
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
    // The window (and the libraries it needs) only when one is wanted.
    engine::WindowModule windowModule;
    std::unique_ptr<engine::GameWindow> window;
    if (!opt.headless) window = OpenWindow(windowModule);
    if (!window && !opt.screenshots.empty()) {
        std::fprintf(stderr, "ombrelux: no window, so no screenshots\n");
        return 2;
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
        if (processEnds && !kSanitizedBuild && !window) rt.LeaveMemoryAtTeardown();
        rt.Get<engine::TweenSystem>();  // made before the first frame, not at a fight's first tween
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
        ENGINE_TRACE("run_start", {"seed", static_cast<long long>(opt.seed)}, {"headless", window == nullptr});

        const std::optional<int64_t> limit = FrameLimit(opt);
        if (window) {
            rc = RunWindowed(*window, rt, opt, limit, afterFrame);
        } else {
            // Scripted pointer presses reach the interface (the window delivers its own).
            rt.AddHook(engine::Phase::Input, [] { engine::UI::System().ApplyInputPointer(); }, -90);
            int64_t frames = 0;
            if (opt.fight.empty()) {
                const int64_t length = limit.value_or(600);  // ten seconds unless told otherwise
                while (frames < length && !QuitRequested()) {
                    rt.Step(opt.frameSeconds);
                    ++frames;
                    if (afterFrame) afterFrame(rt);
                    if (ContentsBroken()) {
                        rc = 2;
                        break;
                    }
                }
            } else if (!RunHeadlessFight(rt, opt, limit, frames, afterFrame)) {
                rc = 2;
            }
            ENGINE_TRACE("run_end", {"frames", static_cast<long long>(frames)});
        }
    }
    window.reset();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // The store reported the failure when it happened; the exit status says it too.
    if (!store.Flush() && rc == 0) rc = kExitNotSaved;
    engine::Services::Use(nullptr);
    engine::Prefs::Use(nullptr);
    engine::Trace::Close();
    // The services' records too are on disk before the run ends.
    engine::StoredFile::WaitForWrites();
    return rc;
}

