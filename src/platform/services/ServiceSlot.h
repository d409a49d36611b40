#pragma once
// The current implementation of one platform service, per thread (the simulator runs one game
// per thread). A service that was never set falls back to a thread-local `Fallback` made on first
// use, so game code can always call Current().
//
//     using AnalyticsService = ServiceSlot<IAnalytics, NullAnalytics>;
//     AnalyticsService::Scope scope(fake); // tests: the fake is current until the scope ends
#include <memory>

namespace ps {

template <class Interface, class Fallback> class ServiceSlot {
  public:
    static Interface& Current() {
        if (current) return *current;
        if (!fallback) fallback = std::make_unique<Fallback>();
        return *fallback;
    }

    // The service must outlive its time as current; nullptr goes back to the fallback.
    static void SetCurrent(Interface* service) { current = service; }
    static bool IsSet() { return current != nullptr; }

    // Makes a service current for a scope and puts the previous one back after it.
    class Scope {
      public:
        explicit Scope(Interface& service) : previous(current) { current = &service; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Interface* previous;
    };

  private:
    static inline thread_local Interface* current = nullptr;
    static inline thread_local std::unique_ptr<Fallback> fallback;
};

} // namespace ps
