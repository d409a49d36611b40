// The real game in its window under the software renderer (Mesa llvmpipe under Xvfb here):
// - BM_WindowedRound: frames of a round in play (the headless bot playing the human side), each
//   one a whole frame: the engine's step, which draws, and the buffer swap. Real time per frame
//   (and frames per second), the CPU of the whole process per frame (the rasteriser's threads
//   included) and, as a counter, the CPU of the game's own thread per frame.
// - BM_StartToFirstFrame: from nothing to the first picture shown: the content read and checked,
//   the store opened, the scene built, the window and its context opened, the first frame drawn
//   and swapped.
// - BM_WindowedScreen/N: one screen as a player sees it (0 the title waiting for a press, 1 a
//   round in play, 2 the success screen, 3 the mystery gift, 4 the treasure room), frames of
//   the real loop: events, the step (which draws what changed) and the swap when the picture
//   changed. Real time and process CPU a frame, frames drawn and shown, and the cores the
//   screen takes at 60 frames a second.
// Skipped when no display can be opened.
#include "WindowedRun.h"
#include "app/GameSession.h"
#include "app/bots/HumanBot.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"
#include "rewards/MysteryManager.h"
#include "rewards/TR_KeyManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using namespace ps;

namespace {

constexpr float Frame = 1.0f / 60;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every tile of the round in place, face down, the human side to play.
bool RoundInPlay() {
    BoardManager* board = BoardManager::instance;
    GameManager* game = GameManager::Instance;
    if (!board || !game || !game->InGame() || board->listTilesAvailable.size() < 8) return false;
    for (Tile* tile : Alive(board->listTilesAvailable))
        if (tile->FaceUp() || !tile->model || std::abs(tile->model->GetTransform().LocalPosition().x) > 1e-3f)
            return false;
    return game->IsYouTurn();
}

void BM_WindowedRound(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const std::filesystem::path folder = bench::FreshFolder();
    {
        GameSession session;
        if (!bench::StartReturningPlayer(session, folder)) {
            state.SkipWithError("the game did not start");
            return;
        }
        Engine& engine = session.GetEngine();
        engine.Step(Frame);
        Window window;
        std::string error;
        if (!bench::OpenWindow(state, window)) {
            session.Finish(0, 0);
            return;
        }
        {
            WindowDriver driver(engine, window);
            if (!driver.Attach(error)) {
                state.SkipWithError(error.c_str());
                session.Finish(0, 0);
                return;
            }
            HumanBot::Settings bot;
            bot.policy = HumanBot::Policy::Perfect;
            engine.GetSystem<HumanBot>().Configure(bot);
            // Through the title, matchmaking and the intro at headless speed, to a round in play.
            driver.Renderer().SetDrawEachFrame(false);
            for (int i = 0; i < 60 * 120 && !RoundInPlay(); ++i)
                engine.Step(Frame);
            if (!RoundInPlay()) state.SkipWithError("no round came into play");
            driver.Renderer().SetDrawEachFrame(true);
            for (int i = 0; i < 3; ++i) { // the pictures of the round painted, the buffers made
                engine.Step(Frame);
                window.SwapBuffers();
                driver.Renderer().Swapped();
            }
            double gameCpu = 0;
            for (auto _ : state) {
                const double before = ThreadCpuSeconds();
                driver.PumpEvents();
                engine.Step(Frame);
                window.SwapBuffers();
                driver.Renderer().Swapped();
                gameCpu += ThreadCpuSeconds() - before;
            }
            const auto frames = static_cast<double>(state.iterations());
            state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
            state.counters["gameThreadCpuMs"] = frames > 0 ? gameCpu * 1000 / frames : 0;
            const RenderStats& stats = driver.Renderer().Stats();
            state.counters["drawCalls"] = stats.drawCalls;
            state.counters["ui"] = stats.uiElements;
            state.SetLabel(window.Description());
        }
        session.Finish(0, 0);
    }
    std::filesystem::remove_all(folder);
}
// 10 s of a round; the CPU of every thread of the process, the rasteriser's included.
BENCHMARK(BM_WindowedRound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_StartToFirstFrame(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = bench::FreshFolder();
        state.ResumeTiming();
        {
            GameSession session;
            if (!session.Start(bench::SeededRun(folder))) {
                state.SkipWithError("the game did not start");
                break;
            }
            bool shown = false;
            {
                // The driver ends before the session: it shuts down the session's renderer.
                Window window;
                std::string error;
                if (!bench::OpenWindow(state, window)) {
                    session.Finish(0, 0);
                    break;
                }
                WindowDriver driver(session.GetEngine(), window);
                if (driver.Attach(error)) {
                    session.GetEngine().Step(Frame);
                    window.SwapBuffers();
                    driver.Renderer().ReadPixels(); // the picture is really there
                    shown = true;
                } else {
                    state.SkipWithError(error.c_str());
                }
                state.PauseTiming();
            }
            session.Finish(1, Frame);
            if (!shown) break;
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
bool Showing(UIPanelName name) {
    UIPanel* panel = UIController::Instance ? UIController::Instance->CurrentPanel() : nullptr;
    return panel && panel->PanelName == name;
}

void BM_WindowedScreen(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    static constexpr const char* Names[] = {"title", "round", "success", "gift", "treasure room"};
    const int screen = static_cast<int>(state.range(0));
    const std::filesystem::path folder = bench::FreshFolder();
    {
        GameSession session;
        if (!bench::StartReturningPlayer(session, folder)) {
            state.SkipWithError("the game did not start");
            return;
        }
        PlayerPrefs::SetInt("GDPR_hasAsked", 1); // the consent question answered before
        Engine& engine = session.GetEngine();
        engine.Step(Frame);
        {
            Window window;
            std::string error;
            if (!bench::OpenWindow(state, window)) return;
            WindowDriver driver(engine, window);
            if (!driver.Attach(error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            HumanBot& bot = engine.GetSystem<HumanBot>();
            HumanBot::Settings play;
            play.policy = HumanBot::Policy::Perfect;
            HumanBot::Settings still = play;
            still.menuButtons.clear();
            still.reactionTime = {1e6f, 1e6f};
            bot.Configure(screen == 0 ? still : play);
            // There at headless speed, drawing nothing.
            driver.Renderer().SetDrawEachFrame(false);
            auto until = [&](const std::function<bool()>& reached, int seconds) {
                for (int i = 0; i < 60 * seconds && !reached(); ++i)
                    engine.Step(Frame);
                return reached();
            };
            bool there = until([] { return Showing(UIPanelName::TITLE_SCREEN); }, 30);
            if (screen == 1) there = until(RoundInPlay, 120);
            if (screen >= 2) {
                there = until([] { return Showing(UIPanelName::LEVEL_SUCCESS); }, 1800);
                bot.Configure(still);
            }
            if (there && screen == 3)
                if (MysteryManager* gifts = MysteryManager::Instance()) gifts->DisplayMysteryPanel();
            if (there && screen == 4) TR_KeyManager::Instance()->OpenChestRoom();
            if (!there) state.SkipWithError("the screen never came");
            driver.Renderer().SetDrawEachFrame(true);
            for (int i = 0; i < 180; ++i) { // its opening animations over, its pictures painted
                engine.Step(Frame);
                window.SwapBuffers();
                driver.Renderer().Swapped();
            }
            static constexpr UIPanelName Panels[] = {UIPanelName::TITLE_SCREEN, UIPanelName::GAMEPLAY,
                                                     UIPanelName::LEVEL_SUCCESS, UIPanelName::MYSTERY,
                                                     UIPanelName::TREASURE_ROOM};
            if (there && !Showing(Panels[screen])) state.SkipWithError("another screen is showing");
            const std::uint64_t drawnBefore = driver.Renderer().FramesDrawn();
            std::uint64_t shown = 0;
            double cpu = 0;
            for (auto _ : state) {
                const double before = ThreadCpuSeconds();
                driver.PumpEvents();
                engine.Step(Frame);
                if (driver.Renderer().PictureChanged()) {
                    window.SwapBuffers();
                    driver.Renderer().Swapped();
                    ++shown;
                }
                cpu += ThreadCpuSeconds() - before;
            }
            const auto frames = static_cast<double>(state.iterations());
            state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
            state.counters["drawn"] =
                static_cast<double>(driver.Renderer().FramesDrawn() - drawnBefore) / frames;
            state.counters["shown"] = static_cast<double>(shown) / frames;
            state.counters["gameThreadCpuMs"] = frames > 0 ? cpu * 1000 / frames : 0;
            state.counters["pixels"] = static_cast<double>(driver.Renderer().Stats().pixelsDrawn);
            state.SetLabel(Names[screen]);
        }
        session.Finish(0, 0);
    }
    std::filesystem::remove_all(folder);
}
// 5 s of each screen. Cores at 60 fps = CPU a frame (process) x 60.
BENCHMARK(BM_WindowedScreen)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
