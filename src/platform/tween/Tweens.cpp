/*
 * Turns requests for tweens into records held by a TweenSystem. Getter and setter tweens go
 * through WithAccessor and the current engine's system; transform tweens and shakes go through
 * OnTransform and the system of the transform's own engine. Both paths create the record first,
 * resolve its handle to fill in the target and the end value, packed as a Vec4, and then return
 * the handle. No start value is read here. The calls that kill, count or set the default easing
 * pass straight to one of those two systems.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenValues.h"

namespace ps {
namespace {

using Kind = TweenRecord::Kind;
using Target = TweenRecord::Target;

// A getter and a setter give no object to find an engine through, so these calls act on whichever
// engine is current when they are made.
TweenSystem& CurrentSystem() {
    return Engine::Current().GetSystem<TweenSystem>();
}
// Climbs from object to scene to engine, so the transform must belong to a scene. The result does
// not depend on which engine is current.
TweenSystem& SystemOf(Transform& t) {
    return t.Object().GetScene().GetEngine().GetSystem<TweenSystem>();
}

// How each type of value travels in a record (see TweenRecord): its kind and its Vec4.
template <class T> struct Packing;
template <> struct Packing<float> {
    static constexpr Kind kind = Kind::Float;
    static Vec4 Of(float v) { return {v, 0, 0, 0}; }
};
// The number travels as a float, which holds whole numbers exactly only up to 16,777,216;
// 16,777,217 would arrive as 16,777,216.
template <> struct Packing<int> {
    static constexpr Kind kind = Kind::Int;
    static Vec4 Of(int v) { return {static_cast<float>(v), 0, 0, 0}; }
};
template <> struct Packing<Vec2> {
    static constexpr Kind kind = Kind::Vec2;
    static Vec4 Of(const Vec2& v) { return {v, 0, 0}; }
};
template <> struct Packing<Vec3> {
    static constexpr Kind kind = Kind::Vec3;
    static Vec4 Of(const Vec3& v) { return {v, 0}; }
};
// Stored in the order x, y, z, w, although Quat's constructor takes w first. TweenValues::ToQuat
// undoes this, so the two must change together.
template <> struct Packing<Quat> {
    static constexpr Kind kind = Kind::Quat;
    static Vec4 Of(const Quat& q) { return TweenValues::FromQuat(q); }
};
template <> struct Packing<Color> {
    static constexpr Kind kind = Kind::Color;
    static Vec4 Of(const Color& c) { return TweenValues::FromColor(c); }
};

// The kind is passed apart from T because they need not match: Fade moves only an alpha but reads
// and writes whole colours. The caller must pack `to` in the layout that kind expects.
template <class T>
Tween WithAccessor(Kind kind, std::function<T()> get, std::function<void(T)> set, const Vec4& to,
                   float duration) {
    Tween tween = CurrentSystem().Create(kind, Target::Accessor, duration);
    // The handle was made on the line above, so the record is used without a null check.
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->accessor = TweenRecord::Accessor<T>{std::move(get), std::move(set)};
    r->to = to;
    return tween;
}

// Takes both the kind and the packing from T, so they cannot disagree. T is deduced from the
// getter, the setter and the end value, which must all name the same type.
template <class T>
Tween WithAccessor(std::function<T()> get, std::function<void(T)> set, const T& to, float duration) {
    return WithAccessor<T>(Packing<T>::kind, std::move(get), std::move(set), Packing<T>::Of(to), duration);
}

// The record refers to the transform's object, and `target` says which property of its transform
// moves. Kill is given the same object to find these tweens by.
Tween OnTransform(Transform& t, Kind kind, Target target, const Vec4& to, float duration) {
    Tween tween = SystemOf(t).Create(kind, target, duration);
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->object.Reset(&t.Object());
    r->to = to;
    return tween;
}

// The end value's type picks the kind, so a single axis is a Float whose number sits in x
// whichever axis it is: MoveY to 5 stores {5, 0, 0, 0} with PositionY.
template <class T> Tween OnTransform(Transform& t, Target target, const T& to, float duration) {
    return OnTransform(t, Packing<T>::kind, target, Packing<T>::Of(to), duration);
}

// A shake has no end value of its own, so `to` is zero and the movement comes from shakePoints.
// The kind is given outright, since no value type packs to Shake.
Tween Shake(Transform& t, Target target, float duration, const Vec3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    TweenSystem& system = SystemOf(t);
    Tween tween = OnTransform(t, Kind::Shake, target, Vec4{0}, duration);
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->snapping = snapping;
    // The path is built now, not when the tween starts, so the order in which shakes are made
    // decides which random numbers each one gets.
    ShakePath::Build(r->shakePoints, system.Randomness(), strength, vibrato, randomness, fadeOut);
    return tween;
}

} // namespace

// The template To in the header ends in one of these plain overloads, which keeps the record and
// its packing out of the header. A new value type needs an overload here, a Packing and a place in
// TweenValue.
Tween Tweens::Make(Getter<float> getter, Setter<float> setter, float to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}
Tween Tweens::Make(Getter<int> getter, Setter<int> setter, int to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}
Tween Tweens::Make(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}
Tween Tweens::Make(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}
Tween Tweens::Make(Getter<Quat> getter, Setter<Quat> setter, Quat to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}
Tween Tweens::Make(Getter<Color> getter, Setter<Color> setter, Color to, float duration) {
    return WithAccessor(std::move(getter), std::move(setter), to, duration);
}

// The angles become a quaternion at once, so whole turns are lost: from 0, a target of 270 degrees
// about one axis turns 90 degrees the other way.
Tween Tweens::RotateTo(Getter<Quat> getter, Setter<Quat> setter, const Vec3& eulerDegrees, float duration) {
    return Make(std::move(getter), std::move(setter), math::Euler(eulerDegrees), duration);
}

Tween Tweens::ColorTo(Getter<Color> getter, Setter<Color> setter, const Color& to, float duration) {
    return Make(std::move(getter), std::move(setter), to, duration);
}

// The alpha goes in x, not in w where a packed Color keeps it; Kind::Alpha marks the difference.
Tween Tweens::Fade(Getter<Color> getter, Setter<Color> setter, float alpha, float duration) {
    return WithAccessor<Color>(Kind::Alpha, std::move(getter), std::move(setter), {alpha, 0, 0, 0}, duration);
}

// The getter returns its own copy of `from`, so the start is the same whenever it is read,
// whatever onValue has done with earlier numbers.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Move(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Target::Position, to, duration);
}
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return OnTransform(t, Target::PositionX, to, duration);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return OnTransform(t, Target::PositionY, to, duration);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return OnTransform(t, Target::PositionZ, to, duration);
}
Tween Tweens::MoveLocal(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Target::LocalPosition, to, duration);
}
Tween Tweens::MoveLocalX(Transform& t, float to, float duration) {
    return OnTransform(t, Target::LocalPositionX, to, duration);
}
Tween Tweens::MoveLocalY(Transform& t, float to, float duration) {
    return OnTransform(t, Target::LocalPositionY, to, duration);
}
Tween Tweens::MoveLocalZ(Transform& t, float to, float duration) {
    return OnTransform(t, Target::LocalPositionZ, to, duration);
}
Tween Tweens::Scale(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Target::LocalScale, to, duration);
}
// Spreads one factor over the three axes: 2 becomes (2, 2, 2).
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vec3{to}, duration);
}
Tween Tweens::Rotate(Transform& t, const Vec3& eulerDegrees, float duration) {
    return Rotate(t, math::Euler(eulerDegrees), duration);
}
Tween Tweens::Rotate(Transform& t, const Quat& to, float duration) {
    return OnTransform(t, Target::Rotation, to, duration);
}
Tween Tweens::RotateLocal(Transform& t, const Vec3& eulerDegrees, float duration) {
    return RotateLocal(t, math::Euler(eulerDegrees), duration);
}
Tween Tweens::RotateLocal(Transform& t, const Quat& to, float duration) {
    return OnTransform(t, Target::LocalRotation, to, duration);
}

// The same strength goes to all three axes; the Vec3 form sets them apart.
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vec3{strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return Shake(t, Target::LocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakeRotation(t, duration, Vec3{strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return Shake(t, Target::LocalRotation, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut) {
    return ShakeScale(t, duration, Vec3{strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut) {
    return Shake(t, Target::LocalScale, duration, strength, vibrato, randomness, snapping, fadeOut);
}

// A sequence is a record too, made with no target and a duration of 0, and its handle is wrapped
// in a Sequence.
Sequence Tweens::NewSequence() {
    return Sequence(CurrentSystem().Create(Kind::Sequence, Target::None, 0));
}

// Asks the target's own engine, so it works whichever engine is current. A null target kills
// nothing and returns 0.
int Tweens::Kill(SceneObject* target, bool complete) {
    if (!target) return 0;
    return target->GetScene().GetEngine().GetSystem<TweenSystem>().Kill(target, complete);
}
// Works on the whole object, so tweens linked to it for other reasons go as well.
int Tweens::KillTweensOf(Transform& t, bool complete) {
    return Kill(&t.Object(), complete);
}
// Reaches only the current engine's tweens.
int Tweens::KillAll(bool complete) {
    return CurrentSystem().KillAll(complete);
}
int Tweens::ActiveCount() {
    return CurrentSystem().ActiveCount();
}
// Set on the current engine's system. Transform tweens are created by their own engine's system,
// whose default may differ.
void Tweens::SetDefaultEase(Ease ease) {
    CurrentSystem().SetDefaultEase(ease);
}
Ease Tweens::DefaultEase() {
    return CurrentSystem().DefaultEase();
}

} // namespace ps
