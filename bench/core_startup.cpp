// Cost of the start-up: a cold start from the start scene to the first frame
// of the home scene (first run and later run), and saving every stored record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/GameScenes.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"

namespace {

std::filesystem::path BenchFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("ombrelux_bench_") + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Steps from the start scene to the first frame of the home scene; returns the frames taken.
int ColdStart(const std::filesystem::path& dir, engine::PrefStore& store) {
    engine::Prefs::Use(&store);
    auto services = std::make_unique<engine::Services>(engine::Services::CreateLocal(dir));
    engine::Services::Use(services.get());
    int frames = 0;
    {
        engine::Runtime rt;
        rt.AddHook(engine::Phase::Input, [&] { services->Update(); }, -100);
        GameScenes::RegisterGameScenes(rt.scenes());
        // The fight scene is not under test here: an empty one stands for it.
        if (!rt.scenes().HasScene(LoadingScene::GamePlay)) rt.scenes().RegisterScene(LoadingScene::GamePlay, [](engine::Scene&) {});
        rt.scenes().LoadScene(GameScenes::StartScene);
        while (rt.scenes().GetActiveScene() == nullptr ||
               rt.scenes().GetActiveScene()->name() != LoadingScene::HomeScene) {
            rt.Step(1.0f / 60.0f);
            ++frames;
        }
        rt.Step(1.0f / 60.0f);  // the home scene's first frame
        ++frames;
    }
    engine::Services::Use(nullptr);
    services.reset();
    engine::Prefs::Use(nullptr);
    return frames;
}

void BM_ColdStartToHome(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const bool firstRun = state.range(0) == 0;
    const auto dir = BenchFolder("start");
    engine::PrefStore earlier;  // a store that has seen a first run
    ColdStart(dir, earlier);
    earlier.SetInt("Tutorial", 1);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(1);
        auto store = std::make_unique<engine::PrefStore>();
        if (!firstRun) {
            for (const char* key : {"FirstOpenGame", "StoryData", "MissionStoryData", "TouramentData", "Collection",
                                    "UserEmpty", "YourLanguage", "Tutorial"}) {
                if (earlier.HasKey(key)) store->SetString(key, earlier.GetString(key));
            }
            store->SetInt("FirstOpenGame", 1);
            store->SetInt("Tutorial", 1);
        }
        state.ResumeTiming();
        frames = ColdStart(dir, *store);
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_ColdStartToHome)->Arg(0)->Arg(1)->ArgNames({"later"})->Unit(benchmark::kMillisecond);

// Saves the five main records (each save flushes the store).
void BM_SaveAllRecords(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const bool toFile = state.range(0) == 1;
    const auto dir = BenchFolder("save");
    auto store = toFile ? std::make_unique<engine::PrefStore>(dir / engine::PrefStore::FileName)
                        : std::make_unique<engine::PrefStore>();
    engine::Prefs::Use(store.get());
    {
        engine::Runtime rt;
        auto* go = engine::GameObject::Create("ObjectPooling");
        auto* records = go->AddComponent<ObjectPooling>();
        for (auto _ : state) {
            records->SaveStoryData();
            records->SaveMissionStory();
            records->SaveTouramentData();
            records->SaveCollectionData();
            records->SaveUserEmpty();
        }
        state.counters["collection_entries"] = static_cast<double>(records->listElementDataCharacter.size());
    }
    engine::Prefs::Use(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_SaveAllRecords)->Arg(0)->Arg(1)->ArgNames({"file"})->Unit(benchmark::kMicrosecond);

}  // namespace
