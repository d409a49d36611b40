#pragma once
// Starts the analytics service in every scene load and applies the player's data-collection
// answer to it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class AnalyticsManager : public Component {
  public:
    static AnalyticsManager* Instance() { return instance.Get(); }

    void Awake() override;
    void Start() override { InitAnalytics(); }

    void InitAnalytics();
    void SwitchEventSubmission(bool newEventSubmissionState);

  private:
    static inline thread_local Ref<AnalyticsManager> instance;
};

} // namespace ps
