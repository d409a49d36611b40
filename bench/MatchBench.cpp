// Whole headless games of the shipped content through the real loop (the bot taps the title's
// play button, the matchmaking waits, the versus intro plays, the match, the result screen's
// button, the scene reload), one thread, frames of 1/60 s; one frame of a match in play; and the
// scene reload alone.
// The human side is played by a bot of middle strength; the store is in memory, as a career
// already past the tutorial.
#include "ShippedContent.h"
#include "app/MatchCounter.h"
#include "app/bots/HumanBot.h"
#include "app/content/GameSettings.h"
#include "app/content/SceneContent.h"
#include "app/scene/SceneBuilder.h"
#include "match/GameManager.h"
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

constexpr float Frame = 1.0f / 60;

// One player's games, back to back in one engine, its scene reloaded by the result screens.
class Career {
  public:
    explicit Career(std::uint64_t seed) : builder(bench::ShippedContent()) {
        Log::SetConsoleEnabledForThisThread(false);
        PreferenceStore::SetCurrent(store.get());
        store->SetInt("KEY_IsTutorial", 1);
        store->SetInt("KEY_VictoryPalier", 3); // Meduim
        ContentReader gameSection(bench::ShippedContent(), GameSettings::FileName);
        const GameSettings settings = GameSettings::Read(gameSection);
        engine = std::make_unique<Engine>(seed);
        engine->GetTime().fixedDeltaTime = settings.fixedDeltaTime;
        engine->GetSystem<TweenSystem>().SetDefaultEase(settings.defaultEase);
        engine->GetScene().SetBuilder([this](Scene& scene) { builder.Build(scene); });
        engine->GetScene().Load();
        HumanBot::Settings bot;
        std::string error;
        HumanBot::ParsePolicy("tier:Meduim", bot, error);
        engine->GetSystem<HumanBot>().Configure(bot);
        counter = &engine->GetSystem<MatchCounter>();
    }
    ~Career() {
        engine->GetScene().Clear();
        engine.reset();
        PreferenceStore::SetCurrent(nullptr);
        Log::SetConsoleEnabledForThisThread(true);
    }

    // Steps until the game under way is over (its result screen left); the frames it took.
    std::int64_t PlayGame() {
        const std::uint64_t target = counter->Completed() + 1;
        std::int64_t frames = 0;
        while (counter->Completed() < target && frames < 60 * 3600) {
            engine->Step(Frame);
            ++frames;
        }
        return frames;
    }

    bool InPlay() const {
        const GameManager* game = GameManager::Instance;
        return game && game->CurrentGameState == GameState::IN_GAME;
    }
    void Step() { engine->Step(Frame); }
    // As the result screen does: the reload is asked for and happens at the end of the frame.
    void Reload() {
        engine->GetScene().RequestReload();
        engine->Step(Frame);
    }

  private:
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    FakeHaptics haptics;
    HapticsService::Scope scope{haptics};
    SceneBuilder builder;
    std::unique_ptr<Engine> engine;
    MatchCounter* counter = nullptr;
};

// Items per second: whole games per CPU second.
void BM_WholeGame(benchmark::State& state) {
    Career career(1);
    std::int64_t frames = 0;
    for (auto _ : state)
        frames += career.PlayGame();
    state.SetItemsProcessed(state.iterations());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(30);

// One frame while a match is in play (turns, flights, units, the gameplay screen); the frames of
// the screens between matches are stepped untimed.
void BM_MatchFrame(benchmark::State& state) {
    Career career(2);
    for (auto _ : state) {
        if (!career.InPlay()) {
            state.PauseTiming();
            while (!career.InPlay())
                career.Step();
            state.ResumeTiming();
        }
        career.Step();
    }
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(100000);

// The next game's scene reload: every object not kept across loads destroyed and the scene built
// again from the content, in the frame that asked for it (from the title, a second in).
void BM_SceneReload(benchmark::State& state) {
    Career career(3);
    for (int f = 0; f < 60; ++f)
        career.Step();
    for (auto _ : state)
        career.Reload();
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
