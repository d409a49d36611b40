/*
 * Moves tween values between a record's four-lane form and whatever the tween drives, either an
 * accessor pair or an object's transform. Start captures the beginning value through Read and
 * settles a relative end; Draw then blends between the two ends, or follows the shake points, and
 * hands the result to Write, which rounds if asked and stores it. Everything shared lives in the
 * record, so Start has to run before the first Draw unless a from value was set. Convert turns
 * typed values into the same four-lane form and refuses those that do not fit the record's kind.
 */
#include "platform/tween/TweenValues.h"

#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenRecord.h"

#include <cmath>

namespace ps {
namespace {

using Kind = TweenRecord::Kind;
using Target = TweenRecord::Target;
template <class T> using Accessor = TweenRecord::Accessor<T>;

// The variant's held type picks the layout, and unused lanes are filled with zero. A record
// without an accessor reads as all zeros.
Vec4 ReadAccessor(const TweenRecord& r) {
    if (auto* a = std::get_if<Accessor<float>>(&r.accessor)) return {a->get(), 0, 0, 0};
    if (auto* a = std::get_if<Accessor<int>>(&r.accessor)) return {static_cast<float>(a->get()), 0, 0, 0};
    if (auto* a = std::get_if<Accessor<Vec2>>(&r.accessor)) return {a->get(), 0, 0};
    if (auto* a = std::get_if<Accessor<Vec3>>(&r.accessor)) return {a->get(), 0};
    if (auto* a = std::get_if<Accessor<Quat>>(&r.accessor)) return TweenValues::FromQuat(a->get());
    if (auto* a = std::get_if<Accessor<Color>>(&r.accessor)) {
        const Color c = a->get();
        // An opacity tween goes through a colour accessor but keeps its number in x, so alpha is
        // moved there instead of staying in the fourth lane.
        return r.kind == Kind::Alpha ? Vec4{c.a, 0, 0, 0} : TweenValues::FromColor(c);
    }
    return Vec4{0};
}

void WriteAccessor(TweenRecord& r, const Vec4& v) {
    if (auto* f = std::get_if<Accessor<float>>(&r.accessor)) {
        f->set(v.x);
    } else if (auto* i = std::get_if<Accessor<int>>(&r.accessor)) {
        i->set(Saturating::ToInt(std::round(v.x))); // a count to the top of the int range stops there
    } else if (auto* v2 = std::get_if<Accessor<Vec2>>(&r.accessor)) {
        v2->set(Vec2{v});
    } else if (auto* v3 = std::get_if<Accessor<Vec3>>(&r.accessor)) {
        v3->set(Vec3{v});
    } else if (auto* q = std::get_if<Accessor<Quat>>(&r.accessor)) {
        q->set(TweenValues::ToQuat(v));
    } else if (auto* a = std::get_if<Accessor<Color>>(&r.accessor)) {
        if (r.kind == Kind::Alpha) {
            // Only the opacity moves; the colour is whatever it is now.
            Color c = a->get();
            c.a = v.x;
            a->set(c);
        } else {
            a->set(TweenValues::ToColor(v));
        }
    }
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vec4 Round(Vec4 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}

} // namespace

Vec4 TweenValues::Read(const TweenRecord& r) {
    SceneObject* o = r.object.Get();
    if (r.target == Target::Accessor) return ReadAccessor(r);
    // Once the object is gone there is no transform to ask, so the value reads as zeros; Write
    // likewise does nothing then.
    if (!o) return Vec4{0};
    const Transform& t = o->GetTransform();
    switch (r.target) {
    case Target::LocalPosition:
        return {t.LocalPosition(), 0};
    case Target::Position:
        return {t.Position(), 0};
    case Target::LocalPositionX:
        return {t.LocalPosition().x, 0, 0, 0};
    case Target::LocalPositionY:
        return {t.LocalPosition().y, 0, 0, 0};
    case Target::LocalPositionZ:
        return {t.LocalPosition().z, 0, 0, 0};
    case Target::PositionX:
        return {t.Position().x, 0, 0, 0};
    case Target::PositionY:
        return {t.Position().y, 0, 0, 0};
    case Target::PositionZ:
        return {t.Position().z, 0, 0, 0};
    case Target::LocalScale:
        return {t.LocalScale(), 0};
    case Target::LocalRotation:
        return FromQuat(t.LocalRotation());
    case Target::Rotation:
        return FromQuat(t.Rotation());
    case Target::None:
    case Target::Accessor:
        break;
    }
    return Vec4{0};
}

void TweenValues::Write(TweenRecord& r, const Vec4& v) {
    // Rotations are never rounded here, since whole-number quaternion components would no longer
    // describe the rotation. The target is tested as well as the kind because a rotation shake has
    // kind Shake.
    const bool snap = r.snapping && r.kind != Kind::Quat && r.target != Target::LocalRotation &&
                      r.target != Target::Rotation;
    const Vec4 s = snap ? Round(v) : v;
    if (r.target == Target::Accessor) {
        WriteAccessor(r, s);
        return;
    }
    SceneObject* o = r.object.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    switch (r.target) {
    case Target::LocalPosition:
        t.SetLocalPosition(Vec3{s});
        break;
    case Target::Position:
        t.SetPosition(Vec3{s});
        break;
    case Target::LocalPositionX:
    case Target::LocalPositionY:
    case Target::LocalPositionZ: {
        Vec3 p = t.LocalPosition();
        // The axis comes from the distance between enumerators, so X, Y and Z must stay
        // consecutive in Target: LocalPositionZ lies two after LocalPositionX and gives index 2.
        // The other two axes keep their current values, so tweens on separate axes can run
        // together.
        p[static_cast<int>(r.target) - static_cast<int>(Target::LocalPositionX)] = s.x;
        t.SetLocalPosition(p);
        break;
    }
    case Target::PositionX:
    case Target::PositionY:
    case Target::PositionZ: {
        Vec3 p = t.Position();
        p[static_cast<int>(r.target) - static_cast<int>(Target::PositionX)] = s.x;
        t.SetPosition(p);
        break;
    }
    case Target::LocalScale:
        t.SetLocalScale(Vec3{s});
        break;
    case Target::LocalRotation:
        t.SetLocalRotation(ToQuat(v));
        break;
    case Target::Rotation:
        t.SetRotation(ToQuat(v));
        break;
    case Target::None:
    case Target::Accessor:
        break;
    }
}

// A relative end is overwritten with the absolute one, so this must run once per tween: from 2
// with a relative 3 makes the end 5, and a second run at 5 would make it 10. A shake needs only
// its start value.
void TweenValues::Start(TweenRecord& r) {
    if (r.kind == Kind::Sequence || r.fromSet) return;
    r.from = Read(r);
    if (!r.relative || r.kind == Kind::Shake) return;
    // Rotations combine by multiplication, not addition, and the order matters: with the start on
    // the left, the turn is made about the start rotation's own axes.
    if (r.kind == Kind::Quat)
        r.to = FromQuat(ToQuat(r.from) * ToQuat(r.to));
    else
        r.to = r.from + r.to;
}

void TweenValues::Draw(TweenRecord& r, float e) {
    // The ends are written as they are: a tween lands exactly on its end value.
    if (r.kind != Kind::Shake && (e == 0 || e == 1)) {
        if (r.kind != Kind::Sequence) Write(r, e == 0 ? r.from : r.to);
        return;
    }
    switch (r.kind) {
    case Kind::Sequence:
        return;
    case Kind::Quat:
        Write(r, FromQuat(math::Slerp(ToQuat(r.from), ToQuat(r.to), e)));
        return;
    case Kind::Shake: {
        Vec3 offset = ShakePath::Offset(r.shakePoints, e);
        // Rotation shakes snap here, while the offset is still in degrees, because Write leaves
        // rotations unrounded. Other shakes are rounded there, after the start value is added.
        if (r.snapping && r.target == Target::LocalRotation) offset = glm::round(offset);
        // Landing exactly on the start value, not on a sum that rounds near it.
        if (offset == Vec3{0}) {
            Write(r, r.from);
        } else if (r.target == Target::LocalRotation) {
            Write(r, FromQuat(ToQuat(r.from) * math::Euler(offset)));
        } else {
            Write(r, r.from + Vec4{offset, 0});
        }
        return;
    }
    default:
        // Nothing clamps the fraction, so an overshooting ease passes the end: from 2 to 10 at 1.1
        // gives 10.8, which a whole-number accessor receives as 11.
        Write(r, r.from + (r.to - r.from) * e);
        return;
    }
}

// On a mismatch `out` is left untouched, as in the other overloads; shakes and sequences are
// refused by all of them. A fraction given to a whole-number tween is kept here and rounded only
// when written.
bool TweenValues::Convert(const TweenRecord& r, double value, Vec4& out) {
    if (r.kind != Kind::Float && r.kind != Kind::Int && r.kind != Kind::Alpha) return false;
    out = {static_cast<float>(value), 0, 0, 0};
    return true;
}

bool TweenValues::Convert(const TweenRecord& r, const Vec2& value, Vec4& out) {
    if (r.kind != Kind::Vec2) return false;
    out = {value, 0, 0};
    return true;
}

bool TweenValues::Convert(const TweenRecord& r, const Vec3& value, Vec4& out) {
    // A rotation tween also takes three numbers, read as Euler angles and stored as a quaternion.
    if (r.kind == Kind::Quat) {
        out = FromQuat(math::Euler(value));
        return true;
    }
    if (r.kind != Kind::Vec3) return false;
    out = {value, 0};
    return true;
}

bool TweenValues::Convert(const TweenRecord& r, const Quat& value, Vec4& out) {
    if (r.kind != Kind::Quat) return false;
    out = FromQuat(value);
    return true;
}

bool TweenValues::Convert(const TweenRecord& r, const Color& value, Vec4& out) {
    // An opacity tween takes just the alpha of a colour and ignores the rest.
    if (r.kind == Kind::Alpha) {
        out = {value.a, 0, 0, 0};
        return true;
    }
    if (r.kind != Kind::Color) return false;
    out = FromColor(value);
    return true;
}

} // namespace ps
