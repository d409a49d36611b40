/*
 * Calls each callback straight away, inside the call that passed it, with whatever code is set at
 * that moment; only a review request can be parked instead, until Release.
 */
#pragma once
// Test fake: answers with the error codes the test sets; holds the answers back while `hold`.
#include "platform/services/IStoreReview.h"

#include <utility>

namespace ps {

class FakeStoreReview final : public IStoreReview {
  public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewHandle)> done) override {
        ++requests;
        if (hold)
            heldRequest = std::move(done);
        else
            done(requestError, ReviewHandle{7});
    }
    void LaunchReviewFlow(ReviewHandle handle, std::function<void(ReviewErrorCode)> done) override {
        ++launches;
        launchedHandle = handle.id;
        done(launchError);
    }
    void Release() {
        // The slot is emptied before the callback runs, so a second Release does nothing. The code
        // is read now, not when the request came.
        if (heldRequest) std::exchange(heldRequest, nullptr)(requestError, ReviewHandle{7});
    }

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool hold = false;
    int requests = 0;
    int launches = 0;
    int launchedHandle = 0;

  private:
    std::function<void(ReviewErrorCode, ReviewHandle)> heldRequest;
};

} // namespace ps
