/*
 * Implements enabling, named operations and the forwarding of delayed calls and routines. A
 * component keeps only its own flags and its table of operations; pending calls and running
 * routines live in the engine, reached through the owner's scene. A delayed call is stored by name
 * and comes back through CallInvocable when due.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace ps {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}
Scene& Component::GetScene() const {
    return owner->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    // The owner is tested because a component not yet attached to an object has none.
    return enabled && owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before Awake or under an inactive object only the flag changes, and no callback runs here.
    if (!owner || !awoken || !owner->ActiveInHierarchy()) return;
    if (value) {
        if (!enabledCalled) {
            // Set before the callback, so an OnEnable that disables its own component still gets
            // the matching OnDisable.
            enabledCalled = true;
            OnEnable();
        }
        if (!started) GetScene().QueueStart(*this);
    } else if (enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

void Component::RegisterInvocable(std::string name, std::function<void()> operation) {
    for (auto& [n, op] : invocables)
        if (n == name) {
            // Replacing the operation also affects calls already pending, because they hold the
            // name and look it up when they run.
            op = std::move(operation);
            return;
        }
    invocables.emplace_back(std::move(name), std::move(operation));
}

bool Component::HasInvocable(std::string_view name) const {
    for (auto& [n, op] : invocables)
        if (n == name) return true;
    return false;
}

bool Component::CallInvocable(std::string_view name) {
    for (auto& [n, op] : invocables)
        if (n == name) {
            // Registering may reallocate the table, which would destroy the function while it is
            // running.
            auto call = op; // the operation may register others
            call();
            return true;
        }
    Log::Error("Trying to Invoke method: {} Couldn't be called.", name);
    return false;
}

static Engine& EngineOf(const Component& c) {
    return c.GetScene().GetEngine();
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    if (!HasInvocable(name)) {
        Log::Error("Trying to Invoke method: {} Couldn't be called.", name);
        return;
    }
    Engine& e = EngineOf(*this);
    // Due on the scaled game clock: at time 10, a delay of 1.5 gives 11.5. The repeat of -1 marks
    // a call that runs once.
    e.Calls().Add(*this, name, e.GetTime().time + delaySeconds, -1.0f);
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
    if (!HasInvocable(name)) {
        Log::Error("Trying to Invoke method: {} Couldn't be called.", name);
        return;
    }
    Engine& e = EngineOf(*this);
    // A negative interval would read as "run once", so it is raised to 0, which repeats on each
    // pass.
    e.Calls().Add(*this, name, e.GetTime().time + delaySeconds, repeatSeconds < 0 ? 0 : repeatSeconds);
}

void Component::CancelInvoke(std::string_view name) {
    EngineOf(*this).Calls().Cancel(*this, name);
}
void Component::CancelInvoke() {
    EngineOf(*this).Calls().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return EngineOf(*this).Calls().IsPending(*this, name);
}
bool Component::IsInvoking() const {
    return EngineOf(*this).Calls().IsPending(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return EngineOf(*this).Routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) {
    EngineOf(*this).Routines().Stop(*this, handle);
}
void Component::StopAllRoutines() {
    EngineOf(*this).Routines().StopAll(*this);
}

} // namespace ps
