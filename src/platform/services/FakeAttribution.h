#pragma once
// Test fake: remembers each configuration it was started with.
#include "platform/services/IAttribution.h"

#include <vector>

namespace ps {

class FakeAttribution final : public IAttribution {
  public:
    void Start(const AttributionConfig& config) override { starts.push_back(config); }
    std::vector<AttributionConfig> starts;
};

} // namespace ps
