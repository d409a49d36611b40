/*
 * Numbers the states of an ad, held as fixed 32-bit values.
 */
#pragma once
#include <cstdint>

namespace ps {

enum class AdState : std::int32_t {
    NOT_READY = 0,
    LOADING = 1,
    READY = 2,
    SHOWING = 3,
    WATCHED_ENTIRELY = 4,
    SKIPPED = 5,
    FAILED_TO_LOAD = 6,
};

} // namespace ps
