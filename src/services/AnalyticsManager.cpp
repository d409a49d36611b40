/*
 * Awake keeps the first live component as the instance, and Start then brings the service up
 * through InitAnalytics.
 */
#include "services/AnalyticsManager.h"

#include "platform/services/AnalyticsService.h"
#include "platform/store/PlayerPrefs.h"

namespace ps {

void AnalyticsManager::Awake() {
    if (!instance) instance.Reset(this);
}

void AnalyticsManager::InitAnalytics() {
    IAnalytics& analytics = AnalyticsService::Current();
    analytics.Initialize();
    analytics.CollectAdImpressionRevenue();
    // A missing answer reads as 1, so only a stored 0 switches sending off here.
    if (PlayerPrefs::GetInt("GDPR_collectData", 1) == 0) analytics.SetEventSubmission(false);
}

void AnalyticsManager::SwitchEventSubmission(bool newEventSubmissionState) {
    AnalyticsService::Current().SetEventSubmission(newEventSubmissionState);
}

} // namespace ps
