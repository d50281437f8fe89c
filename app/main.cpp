// The program: the windowed game, or a headless run of fixed-length frames.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/locale/Localization.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"

namespace {

void RegisterPlaceholderScenes(engine::Runtime& rt) {
    rt.scenes().RegisterScene("Start", [](engine::Scene&) { engine::GameObject::Create("StartScene"); });
}

int Run(const Options& opt) {
    if (!opt.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "ombrelux: cannot use data folder '%s': %s\n", opt.dataDir.c_str(), ec.message().c_str());
            return 2;
        }
        engine::DataFolder::Set(opt.dataDir);
    }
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
    engine::Prefs::Use(&store);
    engine::Services services = engine::Services::CreateLocal(engine::DataFolder::Get());
    engine::Services::Use(&services);
    for (const auto& problem : engine::Localization::Current().LoadFolder(engine::Localization::DefaultFolder()))
        engine::Log::Warn("{}", problem);

    int rc = 0;
    {
        engine::Runtime rt;
        rt.AddHook(engine::Phase::Input, [&] {
            script.Apply(rt.frameCount());
            engine::Input::BeginFrame(rt.frameCount());
            services.Update();
        }, -100);
        RegisterPlaceholderScenes(rt);
        rt.scenes().LoadScene("Start");
        ENGINE_TRACE("run_start", {"seed", static_cast<long long>(opt.seed)}, {"headless", opt.headless});

        int64_t frames = 0;
        if (opt.frames) frames = *opt.frames;
        else if (opt.seconds) frames = static_cast<int64_t>(*opt.seconds / opt.frameSeconds + 0.5);
        else frames = 600;  // ten seconds unless told otherwise
        for (int64_t i = 0; i < frames; ++i) rt.Step(opt.frameSeconds);
        ENGINE_TRACE("run_end", {"frames", static_cast<long long>(frames)});
    }
    engine::Services::Use(nullptr);
    engine::Prefs::Use(nullptr);
    engine::Trace::Close();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options opt;
    std::string error;
    if (!ParseOptions(args, opt, error)) {
        std::fprintf(stderr, "ombrelux: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    return Run(opt);
}
