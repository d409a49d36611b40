// Engine core costs: a frame with many pending delayed calls, and an empty frame.
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

using namespace ps;

namespace {

class Pending : public Component {
  public:
    Pending() {
        RegisterInvocable("Tick", [this] { ++ticks; });
    }
    int ticks = 0;
};

// 1 000 calls waiting far in the future on one component: the cost each frame pays for them.
void BM_FrameWith1000PendingDelayedCalls(benchmark::State& state) {
    Engine engine;
    auto* c = engine.GetScene().CreateObject("o")->AddComponent<Pending>();
    for (int i = 0; i < 1000; ++i)
        c->Invoke("Tick", 1e6f + static_cast<float>(i));
    engine.Step(1.0f / 60);
    for (auto _ : state)
        engine.Step(1.0f / 60);
    state.counters["pending"] = static_cast<double>(engine.Calls().PendingCount());
}
BENCHMARK(BM_FrameWith1000PendingDelayedCalls);

// 1 000 calls that fall due every frame and reschedule themselves (InvokeRepeating).
void BM_Frame1000RepeatingCallsDue(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* c = engine.GetScene().CreateObject("o")->AddComponent<Pending>();
        c->InvokeRepeating("Tick", 0, 1.0f / 60);
    }
    for (auto _ : state)
        engine.Step(1.0f / 60);
}
BENCHMARK(BM_Frame1000RepeatingCallsDue);

// The bare cost of 1 000 live components in a frame (Start done, empty Update).
void BM_FrameWith1000Components(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i)
        engine.GetScene().CreateObject("o")->AddComponent<Pending>();
    engine.Step(1.0f / 60);
    for (auto _ : state)
        engine.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith1000Components);

} // namespace
