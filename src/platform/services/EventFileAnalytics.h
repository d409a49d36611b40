#pragma once
// The desktop's analytics service: every event sent is one JSON line appended to the events
// file of the data folder (when there is one) and a trace record "analytics", so a developer can
// read exactly what the phone would have reported.
#include "platform/services/IAnalytics.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace ps {

class EventFileAnalytics final : public IAnalytics {
  public:
    static constexpr std::string_view FileName = "analytics_events.jsonl";

    EventFileAnalytics() = default; // trace and log only
    // Appends to the file; it is opened on the first event.
    explicit EventFileAnalytics(std::filesystem::path file) : file(std::move(file)) {}
    ~EventFileAnalytics() override;
    EventFileAnalytics(const EventFileAnalytics&) = delete;
    EventFileAnalytics& operator=(const EventFileAnalytics&) = delete;

    void Initialize() override;
    void CollectAdImpressionRevenue() override;

    bool Initialized() const { return initialized; }
    int SentCount() const { return sent; }

  protected:
    void Send(const AnalyticsEvent& event) override;

  private:
    std::optional<std::filesystem::path> file;
    std::FILE* out = nullptr;
    bool openFailed = false;
    bool initialized = false;
    int sent = 0;
};

} // namespace ps
