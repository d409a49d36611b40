#pragma once
#include "platform/services/DesktopAttribution.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using AttributionService = ServiceSlot<IAttribution, DesktopAttribution>;

} // namespace ps
