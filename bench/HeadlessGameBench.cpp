// One whole headless game as `pairsiege --headless --human-bot perfect --matches 1 --seed 7`
// plays it, through the headless driver: the title (its play button tapped by the bot), the
// matchmaking wait, the versus intro, the match, the result screen and its button, the scene
// reload. Every iteration is the same game: a fresh engine with the same seed, a fresh store in
// memory already past the tutorial. Content is read once, outside the timing.
//
// Reports items_per_second (games per CPU second), frames (a game's frames) and frame_us (CPU
// per frame over the whole game, menus included).
#include "ShippedContent.h"
#include "app/HeadlessDriver.h"
#include "app/MatchCounter.h"
#include "app/bots/HumanBot.h"
#include "app/content/GameSettings.h"
#include "app/content/SceneContent.h"
#include "app/scene/SceneBuilder.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/FakeHaptics.h"
#include "platform/services/HapticsService.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace ps;

struct GameRun {
    std::uint64_t frames = 0;
    bool completed = false;
};

// Set up as GameSession sets up a headless run, then driven by the real headless driver until
// the first game is over and its result screen has reloaded the scene.
GameRun PlayOneGame(std::uint64_t seed, const char* policy) {
    auto store = PreferenceStore::OpenInMemory();
    PreferenceStore::SetCurrent(store.get());
    store->SetInt("KEY_IsTutorial", 1); // a career past its tutorial: the search is played
    FakeHaptics haptics;
    HapticsService::Scope hapticsScope(haptics);

    ContentReader gameSection(bench::ShippedContent(), GameSettings::FileName);
    const GameSettings settings = GameSettings::Read(gameSection);
    GameRun run;
    {
        Engine engine(seed);
        engine.GetTime().targetFrameRate = settings.targetFrameRate;
        engine.GetTime().fixedDeltaTime = settings.fixedDeltaTime;
        engine.GetSystem<TweenSystem>().SetDefaultEase(settings.defaultEase);
        SceneBuilder builder(bench::ShippedContent());
        engine.GetScene().SetBuilder([&builder](Scene& scene) { builder.Build(scene); });
        engine.GetScene().Load();

        HumanBot::Settings bot;
        std::string error;
        if (!HumanBot::ParsePolicy(policy, bot, error)) throw std::invalid_argument(error);
        engine.GetSystem<HumanBot>().Configure(bot);
        const MatchCounter& counter = engine.GetSystem<MatchCounter>();

        HeadlessDriver driver(engine, settings.targetFrameRate);
        // An hour of game time at most: a game that never ends must not hang the benchmark.
        const auto result =
            driver.Run({.frames = {}, .seconds = 3600.0}, [&] { return counter.Completed() >= 1; });
        run.frames = result.frames;
        run.completed = counter.Completed() >= 1;
        engine.GetScene().Clear();
    }
    PreferenceStore::SetCurrent(nullptr);
    return run;
}

void BM_HeadlessGame(benchmark::State& state) {
    Log::SetConsoleEnabledForThisThread(false);
    bench::ShippedContent();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const GameRun run = PlayOneGame(7, "perfect");
        if (!run.completed) {
            state.SkipWithError("the game did not reach its end within an hour of game time");
            break;
        }
        frames += run.frames;
    }
    Log::SetConsoleEnabledForThisThread(true);
    state.SetItemsProcessed(state.iterations());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
