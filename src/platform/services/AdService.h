#pragma once
// How the game reaches the ad service: this thread's current one; when none was set, the house
// ads drawn by the game itself.
#include "platform/services/HouseAdService.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using AdService = ServiceSlot<IAdService, HouseAdService>;

} // namespace ps
