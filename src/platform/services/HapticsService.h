#pragma once
// How the game reaches the haptics service. Each thread has its own current service (the
// simulator runs one game per thread); a DesktopHaptics of the thread's own when none was set.
#include "platform/services/IHaptics.h"

namespace ps {

class HapticsService {
  public:
    static IHaptics& Current();
    // The service must outlive its time as current; nullptr goes back to the thread's default.
    static void SetCurrent(IHaptics* service);

    // Makes a service current for a scope and puts the previous one back after it.
    class Scope {
      public:
        explicit Scope(IHaptics& service);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        IHaptics* previous;
    };
};

} // namespace ps
