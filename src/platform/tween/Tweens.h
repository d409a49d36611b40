#pragma once
// Making tweens. Every tween goes from its target's value when it starts to the given end value
// over `duration` seconds with the default easing unless told otherwise, and returns its handle
// for further set-up (see Tween.h). Transform tweens are linked to the transform's object: when
// it is destroyed they are killed silently.
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace ps {

class SceneObject;
class Transform;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Quat> || std::same_as<T, Color>;

class Tweens {
  public:
    template <class T> using Getter = std::function<T()>;
    template <class T> using Setter = std::function<void(T)>;

    // Any value behind a getter and a setter; the type is the getter's: float, int (whole
    // numbers, rounded), Vec2, Vec3, Quat (the short way round), Color.
    template <class G, class S, class T = std::remove_cvref_t<std::invoke_result_t<G&>>>
    requires TweenValue<T>
    static Tween To(G getter, S setter, std::type_identity_t<T> to, float duration) {
        return Make(Getter<T>(std::move(getter)), Setter<T>(std::move(setter)), to, duration);
    }
    // A rotation to Euler angles in degrees, the short way round.
    static Tween RotateTo(Getter<Quat> getter, Setter<Quat> setter, const Vec3& eulerDegrees, float duration);
    static Tween ColorTo(Getter<Color> getter, Setter<Color> setter, const Color& to, float duration);
    // Only the opacity moves; the rest of the colour is left as it is each frame.
    static Tween Fade(Getter<Color> getter, Setter<Color> setter, float alpha, float duration);
    // A plain number from `from` to `to`, handed to onValue at every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    static Tween Move(Transform& t, const Vec3& to, float duration); // world position
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween MoveLocal(Transform& t, const Vec3& to, float duration);
    static Tween MoveLocalX(Transform& t, float to, float duration);
    static Tween MoveLocalY(Transform& t, float to, float duration);
    static Tween MoveLocalZ(Transform& t, float to, float duration);
    static Tween Scale(Transform& t, const Vec3& to, float duration); // local scale
    static Tween Scale(Transform& t, float to, float duration);
    // To Euler angles in degrees (or a rotation), the short way round.
    static Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration);
    static Tween Rotate(Transform& t, const Quat& to, float duration);
    static Tween RotateLocal(Transform& t, const Vec3& eulerDegrees, float duration);
    static Tween RotateLocal(Transform& t, const Quat& to, float duration);

    // Shakes of the local position, rotation (strength in degrees) or scale around the value they
    // start from, where they also end. vibrato: oscillations over the whole shake; randomness:
    // how far in degrees each swing may turn from straight back (0 to 180); snapping: whole
    // numbers; fadeOut: the swings shrink to nothing. Shakes run at an even pace (Linear) unless
    // given an easing. Drawn from the engine's Random, so the same seed gives the same shake.
    static Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);

    static Sequence NewSequence();

    // Kills every tween linked to the object (or moving its transform); returns how many.
    static int Kill(SceneObject* target, bool complete = false);
    static int KillTweensOf(Transform& t, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();

    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

  private:
    static Tween Make(Getter<float> getter, Setter<float> setter, float to, float duration);
    static Tween Make(Getter<int> getter, Setter<int> setter, int to, float duration);
    static Tween Make(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 to, float duration);
    static Tween Make(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 to, float duration);
    static Tween Make(Getter<Quat> getter, Setter<Quat> setter, Quat to, float duration);
    static Tween Make(Getter<Color> getter, Setter<Color> setter, Color to, float duration);
};

} // namespace ps
