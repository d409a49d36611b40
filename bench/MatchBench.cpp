// A whole headless match of the shipped content, from StartSession to its result: the human side
// played by a bot of middle strength against the Meduim tier, frames of 1/60 s.
#include "app/GameSettings.h"
#include "app/SceneBuilder.h"
#include "app/SceneContent.h"
#include "app/bots/HumanBot.h"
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

#include <stdexcept>

namespace {

using namespace ps;

const ContentDocument& Content() {
    static const ContentDocument content = [] {
        SceneContent::RegisterSchema();
        ContentError error;
        auto loaded =
            ContentLoader::LoadChecked(ContentLoader::DefaultFolder(), ContentSchema::Global(), error);
        if (!loaded) throw std::runtime_error(error.Line());
        return std::move(*loaded);
    }();
    return content;
}

void BM_WholeMatch(benchmark::State& state) {
    Log::SetConsoleEnabledForThisThread(false);
    const SceneBuilder builder(Content());
    ContentReader gameSection(Content(), GameSettings::FileName);
    const GameSettings settings = GameSettings::Read(gameSection);
    FakeHaptics haptics;
    HapticsService::Scope scope(haptics);
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto store = PreferenceStore::OpenInMemory();
        PreferenceStore::SetCurrent(store.get());
        store->SetInt("KEY_IsTutorial", 1);
        store->SetInt("KEY_VictoryPalier", 3);
        {
            Engine engine(seed++);
            engine.GetTime().fixedDeltaTime = settings.fixedDeltaTime;
            engine.GetSystem<TweenSystem>().SetDefaultEase(settings.defaultEase);
            engine.GetScene().SetBuilder([&builder](Scene& scene) { builder.Build(scene); });
            engine.GetScene().Load();
            HumanBot::Settings bot;
            std::string error;
            HumanBot::ParsePolicy("tier:Meduim", bot, error);
            engine.GetSystem<HumanBot>().Configure(bot);
            engine.Step(1.0f / 60);
            GameManager::Instance->StartSession(0);
            while (GameManager::Instance->CurrentGameState != GameState::LEVEL_SUCCESS &&
                   GameManager::Instance->CurrentGameState != GameState::GAME_OVER &&
                   engine.GetTime().time < 3600) {
                engine.Step(1.0f / 60);
                ++frames;
            }
            engine.GetScene().Clear();
        }
        PreferenceStore::SetCurrent(nullptr);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetConsoleEnabledForThisThread(true);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
