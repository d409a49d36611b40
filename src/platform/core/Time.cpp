#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace ps {

TimeState& Time::State() {
    return Engine::Current().GetTime();
}

float Time::GameTime() {
    return static_cast<float>(State().time);
}
double Time::TimeAsDouble() {
    return State().time;
}
float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::UnscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0 ? 0 : scale;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
std::uint64_t Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
double Time::RealtimeSinceStartup() {
    return State().realtimeSinceStartup;
}

std::chrono::system_clock::time_point Time::Now() {
    auto& clock = State().wallClock;
    return clock ? clock() : std::chrono::system_clock::now();
}

} // namespace ps
