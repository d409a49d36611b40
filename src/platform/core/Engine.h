#pragma once
// One running game: its scene, clock, randomness, pending delayed calls, routines and systems.
// Each thread has at most one current engine (the simulator runs one per thread); game code
// reaches it through Engine::Current() and the static facades (Time, Random).
//
// One frame runs: starts -> input -> fixed steps (FixedUpdate, physics) -> Update -> delayed
// calls -> routines -> tweens -> LateUpdate -> draw -> end of frame (destroys, reload).
#include "platform/core/DelayedCalls.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeId.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace ps {

class Engine {
  public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread (a fallback one is made if none exists, so utilities work anywhere).
    static Engine& Current();
    static Engine* TryCurrent();

    Scene& GetScene() { return *scene; }
    TimeState& GetTime() { return time; }
    Rng& GetRng() { return rng; }
    DelayedCalls& Calls() { return calls; }
    RoutineRunner& Routines() { return routines; }

    // Runs one frame that lasted `unscaledDelta` seconds of real time. Whatever the frame throws
    // is logged and thrown on as a FrameFailure: the run cannot go on.
    void Step(float unscaledDelta);

    template <class S> S& GetSystem() {
        if (S* s = FindSystem<S>()) return *s;
        auto owned = std::make_unique<S>(*this);
        S* raw = owned.get();
        AddSystem(TypeId::Of<S>(), std::move(owned));
        return *raw;
    }
    template <class S> S* FindSystem() const {
        const std::uint32_t type = TypeId::Of<S>();
        for (auto& [id, system] : systems)
            if (id == type) return static_cast<S*>(system.get());
        return nullptr;
    }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    void NotifySceneUnloaded();

  private:
    void RunFrame(float unscaledDelta);
    [[noreturn]] void Fail(const std::string& message);
    void AddSystem(std::uint32_t type, std::unique_ptr<EngineSystem> system);

    Engine* previous = nullptr;
    TimeState time;
    Rng rng;
    DelayedCalls calls;
    RoutineRunner routines;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<EngineSystem>>> systems;
    std::unique_ptr<Scene> scene;
    double fixedAccumulator = 0;
    bool quitRequested = false;
};

} // namespace ps
