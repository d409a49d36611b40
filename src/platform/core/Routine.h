#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Tower::Collapse() {
//         co_await WaitSeconds{0.5f};
//         ...
//         co_await NextFrame{};
//     }
//     StartRoutine(Collapse());
//
// A routine runs at once until its first wait, then resumes in the routine pass of the frame in
// which its wait is over. It belongs to the component that started it and stops with it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ps {

struct WaitSeconds {
    float seconds; // game time (scaled)
};
struct WaitSecondsRealtime {
    float seconds; // unscaled time
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, Realtime, Until, While, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        std::uint64_t frame = 0;
        std::function<bool()> condition;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);

        struct ChildAwaiter {
            Handle child; // owned until handed to the parent
            promise_type* parent;
            bool await_ready() noexcept { return false; }
            // Runs the child at once; the parent goes on without suspending if the child finished.
            bool await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    // Resumes the routine when its wait is over. True once the routine has finished.
    bool Tick();
    // First run, up to the first wait.
    bool Begin();

  private:
    explicit Routine(Handle h) : handle(h) {}
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }
    static bool TickHandle(Handle h);
    Handle handle;
};

// Names a running routine so that it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace ps
