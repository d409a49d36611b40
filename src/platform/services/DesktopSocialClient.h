#pragma once
// The desktop has no social app to talk to: the client initialises at once and writes the app's
// activation to the log and the trace.
#include "platform/services/ISocialClient.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace ps {

class DesktopSocialClient final : public ISocialClient {
  public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) override {
        initialized = true;
        shown = std::move(gameShown);
        if (done) done();
    }
    void ActivateApp() override {
        ++activations;
        Log::Debug("social: app activated");
        if (Trace::Enabled()) Trace::Record("social_activate");
    }
    int activations = 0;

  private:
    bool initialized = false;
    std::function<void(bool)> shown;
};

} // namespace ps
