#pragma once
// The desktop has no install to attribute: starting is written to the log and the trace
// (without the secret), and remembered.
#include "platform/services/IAttribution.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace ps {

class DesktopAttribution final : public IAttribution {
  public:
    void Start(const AttributionConfig& config) override {
        ++startCount;
        const std::string described = DescribeWithoutSecret(config);
        Log::Info("attribution: started ({})", described);
        if (Trace::Enabled()) Trace::Record("attribution_start", {{"config", described}});
    }
    int startCount = 0;
};

} // namespace ps
