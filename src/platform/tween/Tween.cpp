/*
 * Puts the handle's calls into effect on the pooled record it names. Each call looks the record up
 * afresh through TweenSystem::Resolve and does nothing, or returns zero or false, once the tween
 * is dead. Set-up that shapes the run is refused after the start, because the record's ends and
 * length are in use by then. SetFrom goes through TweenValues and writes to the target at once,
 * while the other setters only store fields for the system to read later.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {
namespace {

// Set-up applies only to a tween that has not started yet, except for callbacks and pausing.
TweenRecord* Unstarted(const Tween& t) {
    TweenRecord* r = TweenSystem::Resolve(t);
    return r && !r->started ? r : nullptr;
}

// Turns the tween round: the target's present value becomes the end and `value` the start. With
// the target at 5, a value of 2 runs from 2 to 5, or from 7 to 5 when relative. The relative flag
// is read here, so it has to be set before this call. `fromSet` stops TweenValues::Start from
// reading the start value again.
template <class V> void ApplyFrom(const Tween& t, const V& value) {
    TweenRecord* r = Unstarted(t);
    Vec4 from;
    if (!r || !TweenValues::Convert(*r, value, from)) return;
    const Vec4 current = TweenValues::Read(*r);
    r->to = current;
    r->from = r->relative && r->kind != TweenRecord::Kind::Quat ? current + from : from;
    r->fromSet = true;
    TweenValues::Write(*r, r->from);
}

} // namespace

Tween& Tween::SetEase(Ease ease) {
    // A sequence keeps the linear ease Create gave it; its children apply their own.
    if (TweenRecord* r = Unstarted(*this); r && r->kind != TweenRecord::Kind::Sequence) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Place has already counted a child's delay and loops into its sequence's duration, so neither
    // may change once it has a parent.
    if (TweenRecord* r = Unstarted(*this); r && r->parent == TweenRecord::NoChild)
        r->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = Unstarted(*this); r && r->parent == TweenRecord::NoChild) {
        // Every negative count becomes -1 and zero becomes one: -5 is endless, 0 plays once.
        r->loops = count < 0 ? -1 : std::max(1, count);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(SceneObject* object) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) {
        r->link.Reset(object);
        // Kept beside the reference so that a link whose object is gone differs from no link at
        // all. Passing null unlinks.
        r->linked = object != nullptr;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Unstarted(*this)) r->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->snapping = snapping;
    return *this;
}

Tween& Tween::SetFrom(double value) {
    ApplyFrom(*this, value);
    return *this;
}
Tween& Tween::SetFrom(const Vec2& value) {
    ApplyFrom(*this, value);
    return *this;
}
Tween& Tween::SetFrom(const Vec3& value) {
    ApplyFrom(*this, value);
    return *this;
}
Tween& Tween::SetFrom(const Quat& value) {
    ApplyFrom(*this, value);
    return *this;
}
Tween& Tween::SetFrom(const Color& value) {
    ApplyFrom(*this, value);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenSystem* system = nullptr;
    if (TweenSystem::Resolve(*this, &system)) system->Kill(*this, complete);
}

void Tween::Pause() {
    // Advance is what reads this flag, so a tween driven by a sequence follows its sequence
    // regardless.
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->paused = true;
}

void Tween::Play() {
    if (TweenRecord* r = TweenSystem::Resolve(*this)) r->paused = false;
}

bool Tween::IsActive() const {
    return TweenSystem::Resolve(*this) != nullptr;
}

// Also true during the delay, and for a child whose sequence is paused.
bool Tween::IsPlaying() const {
    const TweenRecord* r = TweenSystem::Resolve(*this);
    return r && !r->paused;
}

// With a 1 s delay, 2 s loops and position 6, 5 s are played, which is 1 s into the current loop.
float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = TweenSystem::Resolve(*this);
    if (!r) return 0;
    const double played = std::max(0.0, r->position - r->delay);
    if (includeLoops || r->duration <= 0) return static_cast<float>(played);
    // At the very end fmod would give 0, so a finished tween reports a full loop instead.
    if (r->loops >= 0 && r->position >= r->Total()) return r->duration;
    return static_cast<float>(std::fmod(played, static_cast<double>(r->duration)));
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = TweenSystem::Resolve(*this);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    return r->loops < 0 ? std::numeric_limits<float>::infinity() : r->duration * static_cast<float>(r->loops);
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = TweenSystem::Resolve(*this);
    if (!r || r->duration <= 0) return 0;
    const double played = std::max(0.0, r->position - r->delay);
    // Whole loops only: 5 s played of 2 s loops gives 2.
    const int done = static_cast<int>(played / r->duration);
    return r->loops < 0 ? done : std::min(done, r->loops);
}

} // namespace ps
