// Sound costs: rendering a typical effect (what the sound card's output pays the first time a
// name is played).
#include "platform/audio/ProceduralSound.h"

#include <benchmark/benchmark.h>

using namespace ps;

namespace {

// A 0.3 s hit: a square wave falling an octave with a wobble, under a soft burst of noise.
ProceduralSound::Recipe Hit() {
    ProceduralSound::Voice tone;
    tone.wave = ProceduralSound::Wave::Square;
    tone.startHz = 440;
    tone.endHz = 220;
    tone.length = 0.3f;
    tone.vibratoHz = 6;
    tone.vibratoDepth = 0.05f;
    tone.lowPassHz = 2000;
    ProceduralSound::Voice burst;
    burst.wave = ProceduralSound::Wave::Noise;
    burst.length = 0.12f;
    burst.lowPassHz = 1500;
    burst.volume = 0.3f;
    return {{tone, burst}};
}

void BM_RenderATypicalEffect(benchmark::State& state) {
    const ProceduralSound::Recipe recipe = Hit();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProceduralSound::Render(recipe));
    state.counters["samples"] = static_cast<double>(ProceduralSound::Render(recipe).size());
}
BENCHMARK(BM_RenderATypicalEffect);

} // namespace
