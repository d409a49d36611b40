#include "platform/core/Engine.h"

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
    scene->Clear();
    routines.Clear();
    systems.clear();
    scene.reset();
    if (current == this) current = previous;
}

Engine& Engine::Current() {
    if (current) return *current;
    fallback = std::make_unique<Engine>(1);
    return *fallback;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    int order = system->Order();
    auto it = std::find_if(systems.begin(), systems.end(),
                           [order](const auto& entry) { return entry.second->Order() > order; });
    systems.insert(it, {type, std::move(system)});
}

void Engine::NotifySceneUnloaded() {
    for (auto& [type, s] : systems) s->OnSceneUnloaded();
}

void Engine::Step(float unscaledDelta) {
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
    for (auto& [type, s] : systems) s->OnFrameStart();

    fixedAccumulator += scaled;
    const double fixed = time.fixedDeltaTime;
    while (fixed > 0 && fixedAccumulator + 1e-9 >= fixed) {
        fixedAccumulator -= fixed;
        time.deltaTime = time.fixedDeltaTime;
        scene->RunFixedUpdate();
        for (auto& [type, s] : systems) s->OnFixedStep(time.fixedDeltaTime);
        time.deltaTime = scaled;
    }

    scene->RunStarts();
    scene->RunUpdate();
    calls.RunDue(time.time);
    routines.Tick();
    for (auto& [type, s] : systems) s->OnAnimate();
    scene->RunLateUpdate();
    for (auto& [type, s] : systems) s->OnDraw();
    scene->EndOfFrame();
}

} // namespace ps
