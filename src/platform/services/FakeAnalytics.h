#pragma once
// Test fake: remembers every event that reached the service while sending was on.
#include "platform/services/IAnalytics.h"

#include <vector>

namespace ps {

class FakeAnalytics final : public IAnalytics {
  public:
    void Initialize() override { ++initializeCount; }
    void CollectAdImpressionRevenue() override { collectsRevenue = true; }

    // The identifiers of the design events, in order.
    std::vector<std::string> DesignIds() const {
        std::vector<std::string> ids;
        for (const AnalyticsEvent& e : events)
            if (e.kind == AnalyticsEvent::Kind::Design) ids.push_back(e.id);
        return ids;
    }

    std::vector<AnalyticsEvent> events;
    int initializeCount = 0;
    bool collectsRevenue = false;

  protected:
    void Send(const AnalyticsEvent& event) override { events.push_back(event); }
};

} // namespace ps
