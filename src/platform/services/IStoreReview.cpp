/*
 * Turns a review error code into its enumerator's spelling, as static text.
 */
#include "platform/services/IStoreReview.h"

namespace ps {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case ReviewErrorCode::NetworkError:
        return "NetworkError";
    case ReviewErrorCode::InvalidRequest:
        return "InvalidRequest";
    case ReviewErrorCode::ErrorUnknown:
        return "ErrorUnknown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "ErrorUnknown";
}

} // namespace ps
