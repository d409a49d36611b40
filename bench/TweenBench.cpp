// Tween costs: a frame of many live tweens (half numbers behind a getter and setter, half
// transform moves, all endless yoyo), through the tween system alone and through a whole frame.
#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ps;

namespace {

// Keeps a set number of endless tweens running so that each timed frame has the same load. The
// constructor makes them in pairs, a float and a transform move, and the benchmarks then advance
// them through the tween system or the whole engine. The setters hold pointers into values, so
// that vector must not be resized once they exist.
struct LiveTweens {
    Engine engine;
    std::vector<float> values;

    explicit LiveTweens(int count) : values(static_cast<std::size_t>(count / 2)) {
        for (int i = 0; i < count / 2; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            // Slightly different durations keep the tweens from all turning round in the same
            // frame: with 10000 tweens these run from 0.5 to just under 1 second.
            Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                       0.5f + 0.0001f * static_cast<float>(i))
                .SetLoops(-1, LoopType::Yoyo);
            Transform& t = engine.GetScene().CreateObject("mover")->GetTransform();
            Tweens::MoveLocal(t, {1, 2, 3}, 0.75f + 0.0001f * static_cast<float>(i))
                .SetEase(Ease::OutBack)
                .SetLoops(-1, LoopType::Yoyo);
        }
        // Sets the frame delta that direct calls to OnAnimate go on using, since that benchmark
        // never steps the engine itself.
        engine.Step(1.0f / 60);
    }
};

void BM_TweenSystemLiveTweens(benchmark::State& state) {
    LiveTweens world(static_cast<int>(state.range(0)));
    TweenSystem& system = world.engine.GetSystem<TweenSystem>();
    for (auto _ : state) {
        system.OnAnimate(); // the frame's delta stays 1/60
        benchmark::DoNotOptimize(world.values.data());
    }
    state.counters["tweens"] = system.ActiveCount();
    // Inverting the rate gives time per tween and frame: 1000 tweens in 20 microseconds come to 20
    // nanoseconds.
    state.counters["ns/tween"] =
        benchmark::Counter(static_cast<double>(system.ActiveCount()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenSystemLiveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWith10000LiveTweens(benchmark::State& state) {
    LiveTweens world(10000);
    for (auto _ : state)
        world.engine.Step(1.0f / 60);
    state.counters["tweens"] = world.engine.GetSystem<TweenSystem>().ActiveCount();
}
BENCHMARK(BM_EngineFrameWith10000LiveTweens)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens every frame: the pool's reuse path.
void BM_Make100ShortTweensPerFrame(benchmark::State& state) {
    Engine engine;
    Transform& t = engine.GetScene().CreateObject("o")->GetTransform();
    for (auto _ : state) {
        // 0.01 s is shorter than the step of 1/60 s, so each batch can finish in the step that
        // follows and free its places for the next.
        for (int i = 0; i < 100; ++i)
            Tweens::MoveLocalX(t, 1, 0.01f);
        engine.Step(1.0f / 60);
    }
    // A pool that grew with the number of iterations would mean finished tweens were not being
    // reused.
    state.counters["pool"] = static_cast<double>(engine.GetSystem<TweenSystem>().PoolSize());
}
BENCHMARK(BM_Make100ShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
