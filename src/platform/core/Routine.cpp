/*
 * Runs coroutines by storing in the promise what ends the current wait and resuming from a later
 * tick once it holds. The await_transform overloads write that record and TickHandle reads it. A
 * nested routine that does not finish at once hangs off its parent's promise, so ticking the
 * outermost handle goes down the chain to the innermost wait. A new routine is suspended before
 * its first statement, so nothing runs until Begin or Tick.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ps {

// Returning from here takes the routine to its final suspend point, so it counts as done and a
// waiting parent goes on.
void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; its owner and the frame go on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("a routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("a routine ended with an exception that is not a std::exception");
    }
    kind = WaitKind::None;
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    kind = WaitKind::Seconds;
    // Fixed when the wait begins: 0.5 s asked for at 10.0 ends at the first tick with a time of
    // 10.5 or more.
    until = Time::TimeAsDouble() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    kind = WaitKind::Realtime;
    until = Time::UnscaledTimeAsDouble() + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    kind = WaitKind::Frame;
    // The wait needs a larger count than this, so a later tick in frame 7 does not end a wait
    // begun in frame 7.
    frame = Time::FrameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    kind = WaitKind::Until;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    kind = WaitKind::While;
    condition = std::move(w.condition);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // Release empties the temporary Routine, whose destructor would otherwise destroy the child's
    // frame.
    return ChildAwaiter{child.Release(), this};
}

bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (!child) return false;
    child.resume(); // a nested routine runs at once up to its first wait
    if (child.done()) {
        child.destroy();
        child = {};
        return false;
    }
    parent->kind = WaitKind::Child;
    parent->child = child;
    child = {};
    return true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

static void DestroyChain(Routine::Handle h) {
    while (h) {
        // Read first, because the promise lives in the frame that destroy frees.
        Routine::Handle child = h.promise().child;
        h.promise().child = {};
        h.destroy();
        h = child;
    }
}

Routine::~Routine() {
    if (handle) DestroyChain(handle);
}

bool Routine::Begin() {
    if (!handle || handle.done()) return true;
    handle.resume();
    return handle.done();
}

bool Routine::TickHandle(Handle h) {
    if (!h || h.done()) return true;
    auto& p = h.promise();
    bool ready = false;
    switch (p.kind) {
    case WaitKind::None:
        ready = true;
        break;
    case WaitKind::Frame:
        ready = Time::FrameCount() > p.frame;
        break;
    case WaitKind::Seconds:
        ready = Time::TimeAsDouble() >= p.until;
        break;
    case WaitKind::Realtime:
        ready = Time::UnscaledTimeAsDouble() >= p.until;
        break;
    case WaitKind::Until:
        ready = p.condition && p.condition();
        break;
    case WaitKind::While:
        ready = !p.condition || !p.condition();
        break;
    case WaitKind::Child:
        // When the child ends, its parent resumes in this same tick.
        if (TickHandle(p.child)) {
            p.child.destroy();
            p.child = {};
            ready = true;
        }
        break;
    }
    if (!ready) return false;
    // Cleared before resuming, since the routine writes its next wait into these fields while
    // resume runs.
    p.kind = WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return h.done();
}

bool Routine::Tick() {
    return TickHandle(handle);
}

} // namespace ps
