#pragma once
#include "platform/services/DesktopSocialClient.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using SocialService = ServiceSlot<ISocialClient, DesktopSocialClient>;

} // namespace ps
