// Load and save of the preference store over 1k, 10k and 100k keys, with the
// time fitted against N. Both are linear in the number of keys:
// items_per_second (keys per second) stays within a small factor across the
// sizes (memory caches cost some at 100k), where a quadratic store loses a
// factor of ten per step (10k keys took 0.3 s, 60k 8 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/PrefStore.h"

namespace {

const std::filesystem::path& Folder() {
    struct Owned {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ombrelux_bench_store_" + std::to_string(::getpid()));
        ~Owned() { std::filesystem::remove_all(dir); }
    };
    static const Owned owned;
    return owned.dir;
}

std::filesystem::path StoreFile(int keys) {
    const auto& dir = Folder();
    const auto file = dir / ("prefs_" + std::to_string(keys) + ".json");
    if (!std::filesystem::exists(file)) {
        engine::PrefStore store(file);
        for (int i = 0; i < keys; ++i) {
            const std::string key = "Quest" + std::to_string(i);
            if (i % 3 == 0) store.SetInt(key, i);
            else if (i % 3 == 1) store.SetFloat(key, static_cast<float>(i) * 0.1f);
            else store.SetString(key, R"({"progress":0.5,"state":1})");
        }
        store.Save();
    }
    return file;
}

void BM_StoreLoad(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const auto file = StoreFile(keys);
    for (auto _ : state) {
        engine::PrefStore store(file);
        benchmark::DoNotOptimize(store.Count());
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetComplexityN(keys);
}

void BM_StoreSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    engine::PrefStore store(StoreFile(keys));
    for (auto _ : state) {
        store.SetInt("Quest0", static_cast<int>(state.iterations()));
        if (!store.Save()) state.SkipWithError(store.LastError().c_str());
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetComplexityN(keys);
}

}  // namespace

BENCHMARK(BM_StoreLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_StoreSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
