// Where the windowed game's memory goes, measured in this process as the game comes up stage by
// stage (run each alone: the counters are the whole process's, whatever ran before included).
// - BM_WindowedGameMemory: resident memory (MB) and heap in use after each stage: the process
//   as it starts, the game started headless (content, store, scene), the window and its GL
//   context open, the renderer attached (its shaders built), then a round played and drawn for
//   ten seconds; and the peak. The window and the renderer stages are the driver's, plus the
//   pictures and buffers it keeps for the game.
// - BM_EmptyGlContextMemory: the floor under the software renderer: a window whose context only
//   clears, in a process that has run nothing of the game.
// - BM_HeadlessGameMemory: a whole game played headless, for the headless budget.
// bench/window-numbers runs them, each in a process of its own, with the whole-process numbers.
#include "WindowedRun.h"
#include "app/GameSession.h"
#include "app/bots/HumanBot.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace ps;

namespace {

constexpr float Frame = 1.0f / 60;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// Proportional resident memory: pages shared with other processes (libLLVM's code, say) count
// for their share only.
double PssMB() {
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Pss:", 0) == 0) return std::stod(line.substr(4)) / 1024.0;
    return 0;
}

// Bytes handed out by malloc and not yet freed, every arena included.
double HeapMB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Resident memory, the part of it that is code and other file pages (libLLVM's, say), and the
// heap in use, after a stage.
void Stage(benchmark::State& state, const std::string& name) {
    state.counters[name + "RssMB"] = StatusMB("VmRSS");
    state.counters[name + "FileMB"] = StatusMB("RssFile");
    state.counters[name + "HeapMB"] = HeapMB();
}

bool RoundInPlay() {
    const BoardManager* board = BoardManager::instance;
    const GameManager* game = GameManager::Instance;
    return board && game && game->InGame() && board->listTilesAvailable.size() >= 8;
}

void BM_WindowedGameMemory(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const std::filesystem::path folder = bench::FreshFolder();
    for (auto _ : state) {
        Stage(state, "0start");
        GameSession session;
        if (!bench::StartReturningPlayer(session, folder)) {
            state.SkipWithError("the game did not start");
            break;
        }
        Engine& engine = session.GetEngine();
        engine.Step(Frame);
        Stage(state, "1game");
        Window window;
        std::string error;
        if (!bench::OpenWindow(state, window)) {
            session.Finish(0, 0);
            break;
        }
        Stage(state, "2context");
        {
            WindowDriver driver(engine, window);
            if (!driver.Attach(error)) {
                state.SkipWithError(error.c_str());
                break; // the driver goes first, then the session below
            }
            Stage(state, "3renderer");
            HumanBot::Settings bot;
            bot.policy = HumanBot::Policy::Perfect;
            engine.GetSystem<HumanBot>().Configure(bot);
            // Through the title, matchmaking and the intro, drawn as a player would see them.
            for (int i = 0; i < 60 * 120 && !RoundInPlay(); ++i) {
                engine.Step(Frame);
                window.SwapBuffers();
            }
            if (!RoundInPlay()) state.SkipWithError("no round came into play");
            for (int i = 0; i < 600; ++i) {
                driver.PumpEvents();
                engine.Step(Frame);
                window.SwapBuffers();
            }
            Stage(state, "4round");
            state.counters["4roundPssMB"] = PssMB();
            state.counters["peakRssMB"] = StatusMB("VmHWM");
            state.SetLabel(window.Description());
        }
        session.Finish(0, 0);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WindowedGameMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmptyGlContextMemory(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (auto _ : state) {
        Stage(state, "0start");
        Window window;
        if (!bench::OpenWindow(state, window)) break;
        for (int i = 0; i < 60; ++i) {
            gl::ClearColor(0.2f, 0.4f, 0.6f, 1);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            window.SwapBuffers();
        }
        Stage(state, "1cleared");
        state.counters["1clearedPssMB"] = PssMB();
        state.counters["peakRssMB"] = StatusMB("VmHWM");
        state.SetLabel(window.Description());
    }
}
BENCHMARK(BM_EmptyGlContextMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HeadlessGameMemory(benchmark::State& state) {
    const std::filesystem::path folder = bench::FreshFolder();
    for (auto _ : state) {
        Stage(state, "0start");
        GameSession session;
        if (!bench::StartReturningPlayer(session, folder)) {
            state.SkipWithError("the game did not start");
            break;
        }
        Engine& engine = session.GetEngine();
        HumanBot::Settings bot;
        bot.policy = HumanBot::Policy::Perfect;
        engine.GetSystem<HumanBot>().Configure(bot);
        // A whole game: to its end and a little of the result screen.
        bool started = false;
        for (int i = 0; i < 60 * 600; ++i) {
            engine.Step(Frame);
            started = started || RoundInPlay();
            if (started && GameManager::Instance && !GameManager::Instance->InGame()) break;
        }
        Stage(state, "1game");
        state.counters["peakRssMB"] = StatusMB("VmHWM");
        session.Finish(0, 0);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessGameMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
