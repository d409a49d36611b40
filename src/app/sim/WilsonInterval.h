#pragma once
// The Wilson score interval of a proportion: sound at small counts and at 0 % or 100 %, where
// the normal approximation gives an empty or impossible interval.
#include <cstdint>

namespace ps {

struct WilsonInterval {
    static constexpr double Z95 = 1.959963984540054;

    double low = 0;
    double high = 0;

    // successes of trials, at z standard deviations (1.96: 95 %). No trials: [0, 1].
    static WilsonInterval Of(std::uint64_t successes, std::uint64_t trials, double z = Z95);
};

} // namespace ps
