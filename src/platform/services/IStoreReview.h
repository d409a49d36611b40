#pragma once
// The app store's in-app review: ask for a review flow, then launch it with the handle given.
// Both complete through their callback, possibly later, on the main loop.
#include <functional>
#include <string_view>

namespace ps {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NetworkError, InvalidRequest, ErrorUnknown };
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewHandle {
    int id = 0;
};

class IStoreReview {
  public:
    virtual ~IStoreReview() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewHandle)> done) = 0;
    virtual void LaunchReviewFlow(ReviewHandle handle, std::function<void(ReviewErrorCode)> done) = 0;
};

} // namespace ps
