#pragma once
// Asks the app store to show its rating dialog. Lives for the whole run; the match controller runs
// RequestStoreReview once per install.
#include "platform/core/Routine.h"
#include "services/KeptManager.h"

namespace ps {

class IStoreReview;

class AndroidReviewManager : public KeptManager<AndroidReviewManager> {
  public:
    static AndroidReviewManager* instance() { return KeptManager<AndroidReviewManager>::Instance(); }

    void Awake() override;

    // A routine for the caller to run to its end.
    Routine RequestStoreReview();

  private:
    IStoreReview* m_reviewManager = nullptr;
};

} // namespace ps
