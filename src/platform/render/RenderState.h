#pragma once
// Per-engine state of the render model: the screen size and the cameras switched on, in the
// order they were switched on. Each engine (the simulator runs one per thread) has its own.
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"

#include <vector>

namespace ps {

class Engine;
class Camera;

class RenderState : public EngineSystem {
  public:
    explicit RenderState(Engine& engine) : engine(&engine) {}

    Engine& GetEngine() const { return *engine; }

    // Headless default: a 1080 x 1920 portrait phone.
    int width = 1080;
    int height = 1920;
    float dpi = 440;

    const std::vector<Camera*>& Cameras() const { return cameras; }
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

  private:
    Engine* engine;
    std::vector<Camera*> cameras;
};

} // namespace ps
