/*
 * Runs the store's review in two steps, each a callback turned into a wait: first a handle is
 * requested, then the dialog is launched with it. An error in the first step is logged and ends
 * the routine, since there is no handle to launch.
 */
#include "services/AndroidReviewManager.h"

#include "platform/core/Log.h"
#include "platform/services/StoreReviewService.h"

#include <memory>

namespace ps {

void AndroidReviewManager::Awake() {
    m_reviewManager = &StoreReviewService::Current();
    ClaimInstance();
}

Routine AndroidReviewManager::RequestStoreReview() {
    // Falls back to the current service when Awake has not set the pointer yet.
    IStoreReview* review = m_reviewManager ? m_reviewManager : &StoreReviewService::Current();
    Log::Info("AndroidReviewManager : Requesting App Review Android");

    struct Outcome {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        ReviewHandle handle;
    };
    // Shared with the callback, so the outcome still exists if the answer comes after the
    // routine's frame is gone.
    auto request = std::make_shared<Outcome>();
    review->RequestReviewFlow([request](ReviewErrorCode error, ReviewHandle handle) {
        request->error = error;
        request->handle = handle;
        // Set last: the wait looks at this flag alone, and the error and handle must be in place
        // by then.
        request->done = true;
    });
    // Named waits, not temporaries: g++ 12 mishandles temporaries with captures in co_await.
    WaitUntil granted{[request] { return request->done; }};
    co_await std::move(granted);
    if (request->error != ReviewErrorCode::NoError) {
        Log::Info("AndroidReviewManager : {}", ReviewErrorCodeName(request->error));
        co_return;
    }

    auto launch = std::make_shared<Outcome>();
    review->LaunchReviewFlow(request->handle, [launch](ReviewErrorCode error) {
        launch->error = error;
        launch->done = true;
    });
    WaitUntil launched{[launch] { return launch->done; }};
    co_await std::move(launched);
    if (launch->error != ReviewErrorCode::NoError)
        Log::Info("AndroidReviewManager : {}", ReviewErrorCodeName(launch->error));
}

} // namespace ps
