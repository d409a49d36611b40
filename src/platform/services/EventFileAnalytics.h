#pragma once
// The desktop's analytics service: every event sent is one JSON line appended to the events
// file of the data folder (when there is one) and a trace record "analytics", so a developer can
// read exactly what the phone would have reported. The file is kept to the last two of about
// 1 MB each (RotatingFile): about 0.4 kB a game would otherwise grow without end.
#include "platform/services/IAnalytics.h"

#include "platform/store/RotatingFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ps {

class EventFileAnalytics final : public IAnalytics {
  public:
    static constexpr std::string_view FileName = "analytics_events.jsonl";

    EventFileAnalytics() = default; // trace and log only
    // Appends to the file; it is opened on the first event.
    explicit EventFileAnalytics(std::filesystem::path file, std::uintmax_t limit = RotatingFile::DefaultLimit)
        : file(std::in_place, std::move(file), limit) {}
    ~EventFileAnalytics() override = default;
    EventFileAnalytics(const EventFileAnalytics&) = delete;
    EventFileAnalytics& operator=(const EventFileAnalytics&) = delete;

    void Initialize() override;
    void CollectAdImpressionRevenue() override;

    bool Initialized() const { return initialized; }
    int SentCount() const { return sent; }

  protected:
    void Send(const AnalyticsEvent& event) override;

  private:
    std::optional<RotatingFile> file;
    bool initialized = false;
    int sent = 0;
};

} // namespace ps
