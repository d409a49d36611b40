#include "platform/services/EventFileAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/Json.h"

namespace ps {

void EventFileAnalytics::Initialize() {
    if (!initialized) Log::Debug("analytics: started ({})", file ? file->Path().string() : "trace only");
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
    // One write per line: a crash loses at most the line being written. A file that cannot be
    // written is logged once; the game goes on, the events still in the trace and the log.
    if (file) file->Append(text + "\n");
}

} // namespace ps
