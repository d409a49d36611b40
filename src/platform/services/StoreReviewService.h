#pragma once
#include "platform/services/DesktopStoreReview.h"
#include "platform/services/ServiceSlot.h"

namespace ps {

using StoreReviewService = ServiceSlot<IStoreReview, DesktopStoreReview>;

} // namespace ps
