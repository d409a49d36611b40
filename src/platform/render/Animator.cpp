/*
 * Keeps named parameters in one map per type, plus a clock for the current state. Play zeroes the
 * clock, Update advances it, and NormalizedTime divides it by the length stored under the state's
 * name. Parameters and triggers do not switch states here; they only change what the getters
 * answer.
 */
#include "platform/render/Animator.h"

#include "platform/core/Engine.h"

#include <cmath>

namespace ps {

namespace {
// Searches with the string_view itself, which the maps' transparent Hash allows, so a lookup
// builds no std::string.
template <class M, class T> T Lookup(const M& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
template <class M, class T> void Store(M& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}
} // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Store(bools, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Lookup(bools, name, false);
}
void Animator::SetFloat(std::string_view name, float value) {
    Store(floats, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Lookup(floats, name, 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Store(ints, name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Lookup(ints, name, 0);
}

void Animator::SetTrigger(std::string_view name) {
    Store(triggers, name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    Store(triggers, name, false);
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Lookup(triggers, name, false);
}

// An unknown name and a cleared trigger both give false. After one SetTrigger the first call
// returns true and the next false, so only one of several readers can act on it.
bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = triggers.find(name);
    if (it == triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::Play(std::string_view name) {
    state = std::string(name);
    timeInState = 0;
    lastDelta = 0;
}

void Animator::PlayIfNotCurrent(std::string_view name) {
    if (state != name) Play(name);
}

void Animator::SetStateLength(std::string_view name, float seconds) {
    // Zero and negative lengths are stored as 1, which keeps the division in NormalizedTime away
    // from zero.
    Store(lengths, name, seconds > 0 ? seconds : 1.0f);
}

float Animator::StateLength(std::string_view name) const {
    return Lookup(lengths, name, 1.0f);
}

float Animator::NormalizedTime() const {
    return timeInState / StateLength(state);
}

float Animator::CycleTime() const {
    const float n = NormalizedTime();
    // floor rounds down, so a negative time (from a negative speed) still wraps upwards: -0.25
    // gives 0.75.
    return n - std::floor(n);
}

void Animator::Update() {
    const TimeState& time = GetScene().GetEngine().GetTime();
    lastDelta = (useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed;
    timeInState += lastDelta;
}

} // namespace ps
