#pragma once
// The desktop build is not installed from a store: a review flow is granted and "launched" by
// writing to the log and the trace where the store's rating dialog would have shown.
#include "platform/services/IStoreReview.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace ps {

class DesktopStoreReview final : public IStoreReview {
  public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewHandle)> done) override {
        done(ReviewErrorCode::NoError, ReviewHandle{++lastHandle});
    }
    void LaunchReviewFlow(ReviewHandle handle, std::function<void(ReviewErrorCode)> done) override {
        ++launched;
        Log::Info("store review: the store's rating dialog would show now (review flow {})", handle.id);
        if (Trace::Enabled()) Trace::Record("store_review", {{"flow", handle.id}});
        done(ReviewErrorCode::NoError);
    }
    int launched = 0;

  private:
    int lastHandle = 0;
};

} // namespace ps
