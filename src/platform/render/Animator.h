#pragma once
// Parameters and a current state for procedural animation. Game code sets bools, floats and
// triggers ("Attack", "Dance"); the component that moves the bones reads them, asks for the
// current state and its normalised time, and consumes the triggers it acts on.
//
// A state has a length in seconds (1 unless set); NormalizedTime() is the time in state over that
// length and keeps growing past 1 (1.5 = halfway through the second loop), CycleTime() wraps it.
#include "platform/core/Component.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

class Animator : public Component {
  public:
    float speed = 1.0f;
    bool useUnscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const; // false when never set
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const; // 0 when never set
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // A trigger stays set until something consumes or resets it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once per SetTrigger: clears the trigger when it was set.
    bool ConsumeTrigger(std::string_view name);

    // Enters `state` from its start (also when it is already the current state).
    void Play(std::string_view state);
    // Enters `state` only when it is not the current one.
    void PlayIfNotCurrent(std::string_view state);
    const std::string& CurrentState() const { return state; }
    bool IsInState(std::string_view name) const { return state == name; }
    float TimeInState() const { return timeInState; }
    void SetStateLength(std::string_view state, float seconds);
    float StateLength(std::string_view state) const;
    float NormalizedTime() const;
    float CycleTime() const; // NormalizedTime() wrapped into [0, 1)
    // The change of time in state during the last frame (what animations integrate).
    float LastDelta() const { return lastDelta; }

    void Update() override;

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T> using Map = std::unordered_map<std::string, T, Hash, std::equal_to<>>;

    Map<bool> bools;
    Map<float> floats;
    Map<int> ints;
    Map<bool> triggers;
    Map<float> lengths;
    std::string state = "Idle";
    float timeInState = 0;
    float lastDelta = 0;
};

} // namespace ps
