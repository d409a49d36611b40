#pragma once
// A piece of the engine that takes part in every frame (input, physics, tweens, drawing).
// Systems are created on first use through Engine::GetSystem<T>() and live as long as the engine.
namespace ps {

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    virtual void OnFrameStart() {}     // input dispatch
    virtual void OnFixedStep(float) {} // after the components' FixedUpdate
    virtual void OnAnimate() {}        // after delayed calls and routines (tweens)
    virtual void OnDraw() {}           // after LateUpdate
    virtual void OnSceneUnloaded() {}  // a reload has destroyed the scene's objects
};

} // namespace ps
