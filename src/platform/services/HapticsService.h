#pragma once
// How the game reaches the haptics service: this thread's current one, a DesktopHaptics of the
// thread's own when none was set.
#include "platform/services/DesktopHaptics.h"
#include "platform/services/IHaptics.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using HapticsService = ServiceSlot<IHaptics, DesktopHaptics>;

} // namespace ps
