#include "platform/services/EventFileAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/Json.h"


namespace ps {

EventFileAnalytics::~EventFileAnalytics() {
    if (out) std::fclose(out);
}

void EventFileAnalytics::Initialize() {
    if (!initialized) Log::Debug("analytics: started ({})", file ? file->string() : "trace only");
    initialized = true;
}

void EventFileAnalytics::CollectAdImpressionRevenue() {
    Log::Debug("analytics: collecting the ad service's impression revenue");
}

void EventFileAnalytics::Send(const AnalyticsEvent& event) {
    ++sent;
    nlohmann::json line = event.ToJson();
    if (Trace::Enabled()) Trace::Record("analytics", line);
    const std::string text = Json::Dump(line);
    Log::Debug("analytics: {}", text);
    if (!file || openFailed) return;
    if (!out) {
        out = std::fopen(file->c_str(), "a");
        if (!out) {
            // The game goes on; the events are still in the trace and the log.
            openFailed = true;
            Log::Error("analytics: cannot open {} for writing; events go to the log only", file->string());
            return;
        }
    }
    // One write and a flush per line: a crash loses at most the line being written.
    const std::string record = text + "\n";
    if (std::fwrite(record.data(), 1, record.size(), out) != record.size() || std::fflush(out) != 0)
        Log::Error("analytics: writing to {} failed", file->string());
}

} // namespace ps
