// Cost of the tween update with a menu's worth of tweens alive, made and
// ended every frame (the pool keeps this free of allocations once warm).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

static void BM_TweenFrame(benchmark::State& state) {
    engine::Runtime rt;
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Image*> images;
    for (int i = 0; i < n; ++i) images.push_back(engine::GameObject::Create("Icon")->AddComponent<engine::Image>());
    int frame = 0;
    for (auto _ : state) {
        // Every image gets a short fade and a fill; a tenth of them a sequence.
        for (int i = frame % 10; i < n; i += 10) {
            engine::Tweens::Fade(images[i], frame % 2 ? 1.0f : 0.0f, 0.1f);
            engine::Tweens::FillAmount(images[i], 0.5f, 0.15f).SetEase(engine::Ease::OutBack);
            engine::Tweens::Sequence().AppendInterval(0.05f).Append(
                engine::Tweens::Scale(images[i]->transform(), 1.2f, 0.05f));
        }
        rt.Step(1.0f / 60.0f);
        ++frame;
    }
    state.counters["records"] = rt.Get<engine::TweenSystem>().createdCount();
}
BENCHMARK(BM_TweenFrame)->Arg(50)->Arg(500);
