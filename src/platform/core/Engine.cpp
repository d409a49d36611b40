#include "platform/core/Engine.h"

#include "platform/core/FrameFailure.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <chrono>

namespace ps {
namespace {
thread_local Engine* current = nullptr;
thread_local std::unique_ptr<Engine> fallback;
} // namespace

Engine::Engine(std::uint64_t seed) : rng(seed) {
    previous = current;
    current = this;
    scene = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Scene objects go first, while the routines and systems their teardown may reach still exist.
    scene->Clear();
    routines.Clear();
    systems.clear();
    scene.reset();
    if (current == this) current = previous;
}

Engine& Engine::Current() {
    if (current) return *current;
    // The constructor sets `current`, so later calls find this engine instead of making another.
    fallback = std::make_unique<Engine>(1);
    return *fallback;
}

Engine* Engine::TryCurrent() {
    return current;
}

void Engine::AddSystem(std::uint32_t type, std::unique_ptr<EngineSystem> system) {
    int order = system->Order();
    // Inserting before the first higher order keeps the list sorted, with equal orders in order of
    // creation.
    auto it = std::find_if(systems.begin(), systems.end(),
                           [order](const auto& entry) { return entry.second->Order() > order; });
    systems.insert(it, {type, std::move(system)});
}

// A system may be created while the systems are walked (a button's click handler is the first to
// ask for one): walk by index so the list can grow under the walk.
template <class List, class F> static void ForEachSystem(List& systems, F&& f) {
    for (std::size_t i = 0; i < systems.size(); ++i)
        f(*systems[i].second);
}

void Engine::NotifySceneUnloaded() {
    ForEachSystem(systems, [](EngineSystem& s) { s.OnSceneUnloaded(); });
}

void Engine::Step(float unscaledDelta) {
    // One policy for whatever a frame throws: the rest of that frame cannot be trusted, so the
    // failure is logged with where it happened and the run ends (FrameFailure).
    try {
        RunFrame(unscaledDelta);
    } catch (const FrameFailure&) {
        throw;
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("an exception that is not a std::exception");
    }
}

void Engine::Fail(const std::string& message) {
    FrameFailure failure(time.frameCount, scene->LoadCount(), message);
    Log::Error("{}", failure.what());
    throw failure;
}

void Engine::RunFrame(float unscaledDelta) {
    static const auto startup = std::chrono::steady_clock::now();
    time.frameCount++;
    time.unscaledDeltaTime = unscaledDelta;
    time.unscaledTime += unscaledDelta;
    time.realtimeSinceStartup =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startup).count();
    const float scaled = std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
    time.deltaTime = scaled;
    time.time += scaled;

    scene->RunStarts();
    ForEachSystem(systems, [](EngineSystem& s) { s.OnFrameStart(); });

    fixedAccumulator += scaled;
    const double fixed = time.fixedDeltaTime;
    while (fixed > 0 && fixedAccumulator + 1e-9 >= fixed) {
        fixedAccumulator -= fixed;
        time.deltaTime = time.fixedDeltaTime;
        scene->RunFixedUpdate();
        ForEachSystem(systems, [this](EngineSystem& s) { s.OnFixedStep(time.fixedDeltaTime); });
        time.deltaTime = scaled;
    }

    scene->RunStarts();
    scene->RunUpdate();
    calls.RunDue(time.time);
    routines.Tick();
    ForEachSystem(systems, [](EngineSystem& s) { s.OnAnimate(); });
    scene->RunLateUpdate();
    ForEachSystem(systems, [](EngineSystem& s) { s.OnDraw(); });
    scene->EndOfFrame();
}

} // namespace ps
