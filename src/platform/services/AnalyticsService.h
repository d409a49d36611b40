#pragma once
// How the game reaches the analytics service: this thread's current one; when none was set, a
// service that writes events to the trace and the log only.
#include "platform/services/EventFileAnalytics.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using AnalyticsService = ServiceSlot<IAnalytics, EventFileAnalytics>;

} // namespace ps
