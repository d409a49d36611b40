#pragma once
// The game clock of the current thread's engine. Game time advances by the frame's real
// length times the time scale; unscaled time ignores the scale (pause menus, ad overlays).
#include <chrono>
#include <cstdint>
#include <functional>

namespace ps {

struct TimeState {
    double time = 0; // scaled game time
    double unscaledTime = 0;
    float deltaTime = 0; // of the current frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f; // a stalled frame never advances the game further than this
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
    double realtimeSinceStartup = 0;
    std::function<std::chrono::system_clock::time_point()> wallClock; // empty: the system clock
};

class Time {
  public:
    static float GameTime(); // "time" of the frame
    static double TimeAsDouble();
    static float DeltaTime();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static double RealtimeSinceStartup();
    // Wall-clock date and time (countdowns, corrupt-file names); tests may set a fake clock.
    static std::chrono::system_clock::time_point Now();

    static TimeState& State(); // of the current engine
};

} // namespace ps
