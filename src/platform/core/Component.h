#pragma once
// A component gives a scene object behaviour. Lifecycle, in this order: Awake (created) ->
// OnEnable -> Start (before its first frame) -> every frame Update, then LateUpdate ->
// OnDisable -> OnDestroy. FixedUpdate runs at the fixed physics rate.
//
// Named delayed calls: a component registers its invocable operations by name once, then
// Invoke("CheckScore", 1.5f) runs CheckScore after 1.5 s of game time; CancelInvoke("CheckScore")
// drops it. Calls of a destroyed or inactive component never run.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ps {

class SceneObject;
class Transform;
class Scene;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    SceneObject& GameObject() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A trigger volume of this object (or the other's) was entered by `other`.
    virtual void OnTriggerEnter(SceneObject& other) { (void)other; }

    // Named delayed calls.
    void RegisterInvocable(std::string name, std::function<void()> operation);
    bool HasInvocable(std::string_view name) const;
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke(); // every pending call of this component
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // Runs a registered operation now (the delayed-call runner uses it too).
    bool CallInvocable(std::string_view name);

    // Routines: owned by this component, stopped when it is destroyed or its object goes inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

  private:
    friend class SceneObject;
    friend class Scene;

    // The per-frame passes a component takes part in. Most components override none of them, so
    // the scene visits a component in a pass only when its class overrides that callback (set by
    // SceneObject::AddComponent<T>, which knows the class).
    enum Pass : std::uint8_t { UpdatePass = 1, LateUpdatePass = 2, FixedUpdatePass = 4, AllPasses = 7 };
    template <class T> static constexpr std::uint8_t PassesOf();

    SceneObject* owner = nullptr;
    std::uint32_t typeId = 0; // TypeId of the component's own class; 0 unknown
    std::uint8_t passes = AllPasses;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran without a matching OnDisable
    std::vector<std::pair<std::string, std::function<void()>>> invocables;
};

// &T::Update names Component::Update unless T (or a class between) overrides it. When the name
// cannot be taken (hidden behind an overload, or not public), the pass is kept: a wasted visit
// costs little, a missed Update would be a fault.
template <class T> constexpr std::uint8_t Component::PassesOf() {
    std::uint8_t result = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) result |= UpdatePass;
    } else {
        result |= UpdatePass;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            result |= LateUpdatePass;
    } else {
        result |= LateUpdatePass;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            result |= FixedUpdatePass;
    } else {
        result |= FixedUpdatePass;
    }
    return result;
}

// Registers a component's own operation under its name: PS_INVOCABLE(CheckScore);
#define PS_INVOCABLE(op) RegisterInvocable(#op, [this] { this->op(); })

} // namespace ps
