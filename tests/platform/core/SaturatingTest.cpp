/*
 * Runs tables of inputs through Saturating, checking that sums and conversions outside the int
 * range are clamped to its ends instead of overflowing.
 */
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace ps {
namespace {

TEST(SaturatingTest, SumsStopAtTheEndsAndRealsBecomeTheNearestInt) {
    struct Sum {
        int a, b, sum;
    };
    // INT_MAX - 5 + 30 would pass the top by 25 and gives INT_MAX; INT_MAX + INT_MIN fits and
    // stays -1.
    for (const Sum& c :
         {Sum{2, 3, 5}, Sum{INT_MAX - 5, 30, INT_MAX}, Sum{INT_MAX, 1, INT_MAX}, Sum{INT_MIN, -1, INT_MIN},
          Sum{INT_MIN + 2, -3, INT_MIN}, Sum{INT_MAX, INT_MIN, -1}, Sum{-7, 3, -4}}) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        EXPECT_EQ(Saturating::Add(c.a, c.b), c.sum);
    }
    struct Real {
        double value;
        int converted;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A float of INT_MAX is 2^31, one past the largest int: the ranked total's case.
    for (const Real& c : {Real{12.9, 12}, Real{-12.9, -12}, Real{static_cast<float>(INT_MAX), INT_MAX},
                          Real{2147483646.7, 2147483646}, Real{-2147483648.9, INT_MIN}, Real{1e30, INT_MAX},
                          Real{-1e30, INT_MIN}, Real{inf, INT_MAX}, Real{-inf, INT_MIN}, Real{nan, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Saturating::ToInt(c.value), c.converted);
    }
}

} // namespace
} // namespace ps
