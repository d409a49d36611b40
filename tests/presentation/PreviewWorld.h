#pragma once
// A headless engine for the match displays: frames of 1/60 s, linear default easing (so a count
// or a fade can be checked at an exact time), an in-memory preference store, recorded haptics
// and a captured log.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/FakeHaptics.h"
#include "platform/services/HapticsService.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "support/CapturedLog.h"

#include <memory>
#include <string>

namespace ps::test {

class PreviewWorld {
  public:
    static constexpr float Frame = 1.0f / 60;

    Engine engine{7};
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    FakeHaptics haptics;
    HapticsService::Scope hapticsScope{haptics};
    CapturedLog log;

    PreviewWorld() {
        PreferenceStore::SetCurrent(store.get());
        previousEase = Tweens::DefaultEase();
        Tweens::SetDefaultEase(Ease::Linear);
    }
    ~PreviewWorld() {
        Tweens::SetDefaultEase(previousEase);
        PreferenceStore::SetCurrent(nullptr);
    }
    PreviewWorld(const PreviewWorld&) = delete;
    PreviewWorld& operator=(const PreviewWorld&) = delete;

    SceneObject* Object(const std::string& name, SceneObject* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(Frame);
    }
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

  private:
    Ease previousEase = Ease::Linear;
};

} // namespace ps::test
