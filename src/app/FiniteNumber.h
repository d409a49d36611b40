#pragma once
// A command-line check for every real-number option: "nan", "inf" and their spellings parse as
// numbers and slip past range checks (NaN compares false with everything), so they are refused
// by name. --seconds nan would never stop; a NaN stall limit would never fire.
#include <CLI/CLI.hpp>

namespace ps {

class FiniteNumber : public CLI::Validator {
  public:
    FiniteNumber();
};

} // namespace ps
