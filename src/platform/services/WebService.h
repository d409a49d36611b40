#pragma once
// How the game reaches the web: this thread's current client, offline unless one was set.
#include "platform/services/IWebClient.h"
#include "platform/services/OfflineWebClient.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using WebService = ServiceSlot<IWebClient, OfflineWebClient>;

} // namespace ps
