#pragma once
// The fuzz targets by name. Each target's file adds itself at start-up:
//
//   const bool added = FuzzTargets::Add("names_list", [](std::string_view input) { ... });
//
// A target takes any bytes and returns for every input the game copes with. A crash, a sanitizer
// report, an uncaught exception or a broken Require is a finding: the fuzzer keeps the input.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ps::fuzz {

class FuzzTargets {
  public:
    using Run = std::function<void(std::string_view input)>;

    static bool Add(std::string name, Run run);
    // The target of that name; an unknown name ends the process with the list of names.
    static const Run& Get(std::string_view name);
    static std::vector<std::string> Names(); // sorted

    // A promise of the code under test: when it does not hold, the reason goes to stderr and the
    // process aborts, which the fuzzer reports like a crash.
    static void Require(bool holds, std::string_view what);
};

} // namespace ps::fuzz
