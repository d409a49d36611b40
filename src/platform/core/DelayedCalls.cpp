/*
 * Keeps the pending calls in one unsorted list and runs the due ones in time order. Cancelling
 * only marks a call; entries are erased at the end of RunDue, so an operation may add or cancel
 * calls while a pass is under way. The earliest due time and a compaction flag let a pass with no
 * work return at once.
 */
#include "platform/core/DelayedCalls.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace ps {

void DelayedCalls::Add(Component& target, std::string_view name, double due, float repeatSeconds) {
    // An empty list leaves a stale bound of 0, so the first call added has to replace it rather
    // than be compared with it.
    if (calls.empty() || due < earliestDue) earliestDue = due;
    calls.push_back(
        Call{&target, Ref<Component>(&target), std::string(name), due, repeatSeconds, nextSequence++});
}

static bool Same(const Ref<Component>& alive, const Component* target, const Component& c) {
    // The address alone is not enough: a new component may occupy the memory of a destroyed one,
    // so the Ref must still lead to the same component.
    return target == &c && alive.Get() == &c;
}

void DelayedCalls::Cancel(const Component& target, std::string_view name) {
    for (Call& call : calls)
        if (!call.cancelled && Same(call.alive, call.target, target) && call.name == name) {
            call.cancelled = true;
            // Makes the next RunDue go past its early return and erase the call, even when nothing
            // is due.
            needsCompaction = true;
        }
}

void DelayedCalls::CancelAll(const Component& target) {
    for (Call& call : calls)
        if (Same(call.alive, call.target, target)) {
            call.cancelled = true;
            needsCompaction = true;
        }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
    for (const Call& call : calls)
        if (!call.cancelled && Same(call.alive, call.target, target) && call.name == name) return true;
    return false;
}

bool DelayedCalls::IsPending(const Component& target) const {
    for (const Call& call : calls)
        if (!call.cancelled && Same(call.alive, call.target, target)) return true;
    return false;
}

std::size_t DelayedCalls::PendingCount() const {
    std::size_t n = 0;
    for (const Call& call : calls)
        if (!call.cancelled && call.alive) ++n;
    return n;
}

void DelayedCalls::RunDue(double now) {
    // Most frames nothing is due: skip the scan (destroyed targets are cancelled by the scene).
    if (now < earliestDue && !needsCompaction) return;
    dueScratch.clear();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (!calls[i].cancelled && calls[i].due <= now) dueScratch.push_back(i);
    if (!dueScratch.empty()) {
        std::sort(dueScratch.begin(), dueScratch.end(), [this](std::size_t a, std::size_t b) {
            if (calls[a].due != calls[b].due) return calls[a].due < calls[b].due;
            // With now at 2.0, calls due at 2.0, 1.5 and 2.0 with sequences 5, 7 and 3 run in the
            // order 7, 3, 5.
            return calls[a].sequence < calls[b].sequence;
        });
        // Indices stay valid: calls added during the pass are appended, nothing is erased.
        for (std::size_t index : dueScratch) {
            Call& call = calls[index];
            // An operation run earlier in this pass may have cancelled this call.
            if (call.cancelled) continue;
            Component* target = call.alive.Get();
            if (!target || target->IsDestroying()) {
                call.cancelled = true;
                continue;
            }
            // An inactive target does not postpone its call: a single call is used up without
            // running, and a repeating one moves on to its next time.
            const bool active = target->IsActiveAndEnabled();
            std::string name = call.name; // the call may schedule others and grow the vector
            if (call.repeat >= 0) {
                // Counted from the due time, not from now, so the rhythm does not drift. A call
                // due at 10.0 every 0.5 that is reached at 11.2 runs once and becomes due at 10.5,
                // catching up one run per pass. The minimum step makes the due time advance even
                // for an interval of 0.
                call.due += std::max(call.repeat, 1e-6f);
            } else {
                // Marked before the operation runs, so inside it the call no longer counts as
                // pending and the same name can be scheduled afresh.
                call.cancelled = true;
            }
            if (active) target->CallInvocable(name);
        }
    }
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled || !c.alive; }),
        calls.end());
    needsCompaction = false;
    earliestDue = calls.empty() ? 0 : calls.front().due;
    for (const Call& c : calls)
        earliestDue = std::min(earliestDue, c.due);
}

} // namespace ps
