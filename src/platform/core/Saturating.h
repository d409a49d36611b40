#pragma once
// Arithmetic of stored counters: a sum past the ends of an int stops at the end instead of
// wrapping (a player with the largest gold total keeps it; a count never turns negative), and a
// real number far outside the int range becomes the nearest end, never undefined behaviour.
#include <cstdint>

namespace ps {

class Saturating {
  public:
    static int Add(int a, int b);
    // Truncated toward zero; NaN gives 0.
    static int ToInt(double value);
};

} // namespace ps
