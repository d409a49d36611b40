/*
 * Holds started routines with their owners and resumes them from Tick when their waits are over.
 * Stopping a routine, or its reaching the end, only sets a flag, so a routine may stop itself or
 * others while it runs; Tick erases flagged entries after its loop.
 */
#include "platform/core/RoutineRunner.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace ps {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    RoutineHandle handle{nextId++};
    if (!routine.Valid()) return handle;
    auto entry =
        std::make_unique<Entry>(Entry{&owner, Ref<Component>(&owner), std::move(routine), handle.id});
    // Stays valid if the routine starts others in Begin and the vector grows, as entries are held
    // by pointer.
    Entry* raw = entry.get();
    entries.push_back(std::move(entry));
    // Runs at once up to its first wait.
    if (raw->routine.Begin()) raw->stopped = true;
    return handle;
}

void RoutineRunner::Stop(const Component& owner, RoutineHandle handle) {
    for (auto& e : entries)
        if (e->id == handle.id && e->owner == &owner) e->stopped = true;
}

void RoutineRunner::StopAll(const Component& owner) {
    // The Ref is checked too, as a new component may sit at a dead owner's address.
    for (auto& e : entries)
        if (e->owner == &owner && e->alive.Get() == &owner) e->stopped = true;
}

void RoutineRunner::Tick() {
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries[i].get();
        if (e->stopped) continue;
        Component* owner = e->alive.Get();
        // A switched-off object ends its routines for good; switching it on again does not resume
        // them.
        if (!owner || owner->IsDestroying() || !owner->GameObject().ActiveInHierarchy()) {
            e->stopped = true;
            continue;
        }
        if (e->routine.Tick()) e->stopped = true;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->stopped; }),
                  entries.end());
}

} // namespace ps
