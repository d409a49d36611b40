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

TweenSystem& CurrentSystem() {
    return Engine::Current().GetSystem<TweenSystem>();
}
TweenSystem& SystemOf(Transform& t) {
    return t.Object().GetScene().GetEngine().GetSystem<TweenSystem>();
}

template <class T>
Tween WithAccessor(Kind kind, std::function<T()> get, std::function<void(T)> set, const Vec4& to,
                   float duration) {
    Tween tween = CurrentSystem().Create(kind, Target::Accessor, duration);
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->accessor = TweenRecord::Accessor<T>{std::move(get), std::move(set)};
    r->to = to;
    return tween;
}

Tween OnTransform(Transform& t, Kind kind, Target target, const Vec4& to, float duration) {
    Tween tween = SystemOf(t).Create(kind, target, duration);
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->object.Reset(&t.Object());
    r->to = to;
    return tween;
}

Tween Shake(Transform& t, Target target, float duration, const Vec3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    TweenSystem& system = SystemOf(t);
    Tween tween = OnTransform(t, Kind::Shake, target, Vec4{0}, duration);
    TweenRecord* r = TweenSystem::Resolve(tween);
    r->snapping = snapping;
    ShakePath::Build(r->shakePoints, system.Randomness(), strength, vibrato, randomness, fadeOut);
    return tween;
}

} // namespace

Tween Tweens::Make(Getter<float> getter, Setter<float> setter, float to, float duration) {
    return WithAccessor<float>(Kind::Float, std::move(getter), std::move(setter), {to, 0, 0, 0}, duration);
}
Tween Tweens::Make(Getter<int> getter, Setter<int> setter, int to, float duration) {
    return WithAccessor<int>(Kind::Int, std::move(getter), std::move(setter),
                             {static_cast<float>(to), 0, 0, 0}, duration);
}
Tween Tweens::Make(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 to, float duration) {
    return WithAccessor<Vec2>(Kind::Vec2, std::move(getter), std::move(setter), {to, 0, 0}, duration);
}
Tween Tweens::Make(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 to, float duration) {
    return WithAccessor<Vec3>(Kind::Vec3, std::move(getter), std::move(setter), {to, 0}, duration);
}
Tween Tweens::Make(Getter<Quat> getter, Setter<Quat> setter, Quat to, float duration) {
    return WithAccessor<Quat>(Kind::Quat, std::move(getter), std::move(setter), TweenValues::FromQuat(to),
                              duration);
}
Tween Tweens::Make(Getter<Color> getter, Setter<Color> setter, Color to, float duration) {
    return WithAccessor<Color>(Kind::Color, std::move(getter), std::move(setter), TweenValues::FromColor(to),
                               duration);
}

Tween Tweens::RotateTo(Getter<Quat> getter, Setter<Quat> setter, const Vec3& eulerDegrees, float duration) {
    return Make(std::move(getter), std::move(setter), math::Euler(eulerDegrees), duration);
}

Tween Tweens::ColorTo(Getter<Color> getter, Setter<Color> setter, const Color& to, float duration) {
    return Make(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Fade(Getter<Color> getter, Setter<Color> setter, float alpha, float duration) {
    return WithAccessor<Color>(Kind::Alpha, std::move(getter), std::move(setter), {alpha, 0, 0, 0}, duration);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Move(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Kind::Vec3, Target::Position, {to, 0}, duration);
}
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::PositionX, {to, 0, 0, 0}, duration);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::PositionY, {to, 0, 0, 0}, duration);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::PositionZ, {to, 0, 0, 0}, duration);
}
Tween Tweens::MoveLocal(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Kind::Vec3, Target::LocalPosition, {to, 0}, duration);
}
Tween Tweens::MoveLocalX(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::LocalPositionX, {to, 0, 0, 0}, duration);
}
Tween Tweens::MoveLocalY(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::LocalPositionY, {to, 0, 0, 0}, duration);
}
Tween Tweens::MoveLocalZ(Transform& t, float to, float duration) {
    return OnTransform(t, Kind::Float, Target::LocalPositionZ, {to, 0, 0, 0}, duration);
}
Tween Tweens::Scale(Transform& t, const Vec3& to, float duration) {
    return OnTransform(t, Kind::Vec3, Target::LocalScale, {to, 0}, duration);
}
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vec3{to}, duration);
}
Tween Tweens::Rotate(Transform& t, const Vec3& eulerDegrees, float duration) {
    return Rotate(t, math::Euler(eulerDegrees), duration);
}
Tween Tweens::Rotate(Transform& t, const Quat& to, float duration) {
    return OnTransform(t, Kind::Quat, Target::Rotation, TweenValues::FromQuat(to), duration);
}
Tween Tweens::RotateLocal(Transform& t, const Vec3& eulerDegrees, float duration) {
    return RotateLocal(t, math::Euler(eulerDegrees), duration);
}
Tween Tweens::RotateLocal(Transform& t, const Quat& to, float duration) {
    return OnTransform(t, Kind::Quat, Target::LocalRotation, TweenValues::FromQuat(to), duration);
}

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

Sequence Tweens::NewSequence() {
    return Sequence(CurrentSystem().Create(Kind::Sequence, Target::None, 0));
}

int Tweens::Kill(SceneObject* target, bool complete) {
    if (!target) return 0;
    return target->GetScene().GetEngine().GetSystem<TweenSystem>().Kill(target, complete);
}
int Tweens::KillTweensOf(Transform& t, bool complete) {
    return Kill(&t.Object(), complete);
}
int Tweens::KillAll(bool complete) {
    return CurrentSystem().KillAll(complete);
}
int Tweens::ActiveCount() {
    return CurrentSystem().ActiveCount();
}
void Tweens::SetDefaultEase(Ease ease) {
    CurrentSystem().SetDefaultEase(ease);
}
Ease Tweens::DefaultEase() {
    return CurrentSystem().DefaultEase();
}

} // namespace ps
