#include "platform/core/Saturating.h"

#include <cmath>
#include <limits>

namespace ps {

int Saturating::Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int Saturating::ToInt(double value) {
    if (std::isnan(value)) return 0;
    // Both ends are exact as doubles, and truncation keeps every value between them in range.
    constexpr double most = std::numeric_limits<int>::max();
    constexpr double least = std::numeric_limits<int>::min();
    if (value >= most) return std::numeric_limits<int>::max();
    if (value <= least) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace ps
