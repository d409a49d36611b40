#pragma once
// The set-up every test world shares: a headless engine, an in-memory preference store,
// recorded haptics and a captured log. The store and the haptics are this thread's current ones
// while the world lives (the log captures by living); the previous ones, and the default easing,
// are put back when it ends. Frames are 1/60 s.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/FakeHaptics.h"
#include "platform/services/HapticsService.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "support/CapturedLog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ps::test {

class TestWorld {
  public:
    static constexpr float Frame = 1.0f / 60;

    explicit TestWorld(std::uint64_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Linear default easing until the world ends, so a fade or a count can be checked at an
    // exact time.
    void UseLinearEase();

    // A fresh object at the root of the scene, or under `parent`.
    SceneObject* Object(const std::string& name, SceneObject* parent = nullptr);

    void Step(int frames = 1);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void Seconds(float seconds);

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    FakeHaptics haptics;
    CapturedLog log;

  private:
    HapticsService::Scope hapticsScope{haptics};
    PreferenceStore* previousStore = nullptr;
    Ease previousEase;
};

} // namespace ps::test
