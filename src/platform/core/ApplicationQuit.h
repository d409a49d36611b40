#pragma once
// The game is about to quit: raised once by the run that owns the engine, while every scene
// object still exists, so components can save what they keep only in memory.
#include "platform/core/Notification.h"

namespace ps {

class ApplicationQuit {
  public:
    static inline thread_local Notification<> OnApplicationQuit;
};

} // namespace ps
