#pragma once
// A handle to a running tween. It is a small value: copies refer to the same tween, and a handle
// whose tween has finished or been killed reads dead (IsActive() false) and ignores every call,
// so "kill the running one, if any" is always safe.
//
// Set a tween up in the frame it is made, before it first runs:
//   Tweens::Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(next);
// Values are read when the tween starts (after its delay), so tweens chained in callbacks or
// sequences pick up where the previous one left off.
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <functional>

namespace ps {

class SceneObject;
class TweenSystem;

// Restart: every loop runs from the start value to the end value. Yoyo: loops alternate
// forwards and backwards; each leg counts as one loop.
enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween() = default; // empty: reads dead

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens ignore the time scale (pause menus, ad overlays).
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetUpdate(bool ignoreTimeScale) { return SetUnscaled(ignoreTimeScale); }
    // Once the object is destroyed the tween is killed without completing and no callback runs.
    Tween& SetLink(SceneObject* object);
    // The end value counts from the start value (a rotation is applied after it).
    Tween& SetRelative(bool relative = true);
    // Values are rounded to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    // Starts at `value` (the target jumps there now) and goes to the target's current value.
    // A value of another type than the tween's is ignored; a number fits whole-number tweens and
    // Euler angles in degrees fit rotations.
    Tween& SetFrom(double value);
    Tween& SetFrom(const Vec2& value);
    Tween& SetFrom(const Vec3& value);
    Tween& SetFrom(const Quat& value);
    Tween& SetFrom(const Color& value);
    Tween& OnStart(std::function<void()> callback);  // once, when the delay is over
    Tween& OnUpdate(std::function<void()> callback); // every time the value is written
    Tween& OnComplete(std::function<void()> callback);

    // complete: jump to the end value and run OnComplete first (an endless tween ends on its end value).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const; // active and not paused
    // Seconds played after the delay: over every loop, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all of them (infinity when endless); the delay is not counted.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    bool operator==(const Tween&) const = default;

  private:
    friend class TweenSystem;
    Tween(std::uint32_t system, std::uint32_t index, std::uint32_t generation)
        : system(system), index(index), generation(generation) {}

    std::uint32_t system = 0; // 0: no system
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

} // namespace ps
