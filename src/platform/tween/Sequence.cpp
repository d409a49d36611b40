/*
 * Builds a timeline by editing one record, which the placing calls look up through
 * TweenSystem::Resolve. When the handle no longer resolves they do nothing, and the chain goes on.
 * The record's duration is the end where appended entries go, and lastAppendTime is the start that
 * Join reuses. The other setters pass to the tween handle and return the Sequence, so its own
 * methods stay available in the chain.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace ps {

Sequence& Sequence::Append(Tween child) {
    TweenSystem* system = nullptr;
    if (TweenRecord* r = TweenSystem::Resolve(tween, &system)) {
        // Read before Place, so the child's start is kept even if placing changes the duration.
        const double at = r->duration;
        // A refused child leaves the old time, so a following Join still lines up with the last
        // tween accepted.
        if (system->Place(tween, child, at)) r->lastAppendTime = at;
    }
    return *this;
}

Sequence& Sequence::Join(Tween child) {
    TweenSystem* system = nullptr;
    if (TweenRecord* r = TweenSystem::Resolve(tween, &system)) system->Place(tween, child, r->lastAppendTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves: 0.3 plus an interval of 0.5 gives 0.8. A Join after it still starts with
    // the tween before the gap.
    if (TweenRecord* r = TweenSystem::Resolve(tween); r && !r->started)
        r->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenSystem* system = nullptr;
    if (TweenRecord* r = TweenSystem::Resolve(tween, &system))
        system->PlaceCallback(tween, r->duration, std::move(callback));
    return *this;
}

// A negative time counts as 0. lastAppendTime isn't touched, so a later Join follows the last
// appended tween, not this one.
Sequence& Sequence::Insert(float seconds, Tween child) {
    TweenSystem* system = nullptr;
    if (TweenSystem::Resolve(tween, &system)) system->Place(tween, child, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    TweenSystem* system = nullptr;
    if (TweenSystem::Resolve(tween, &system))
        system->PlaceCallback(tween, std::max(0.0f, seconds), std::move(callback));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    tween.SetDelay(seconds);
    return *this;
}
Sequence& Sequence::SetLoops(int count, LoopType type) {
    tween.SetLoops(count, type);
    return *this;
}
Sequence& Sequence::SetUnscaled(bool unscaled) {
    tween.SetUnscaled(unscaled);
    return *this;
}
Sequence& Sequence::SetLink(SceneObject* object) {
    tween.SetLink(object);
    return *this;
}
Sequence& Sequence::OnStart(std::function<void()> callback) {
    tween.OnStart(std::move(callback));
    return *this;
}
Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    tween.OnUpdate(std::move(callback));
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
    tween.OnComplete(std::move(callback));
    return *this;
}

} // namespace ps
