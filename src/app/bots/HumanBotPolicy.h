#pragma once
// The command-line check of a --human-bot value (random, perfect or tier:NAME), shared by the
// game's command line and the simulator's.
#include <CLI/CLI.hpp>

namespace ps {

class HumanBotPolicy : public CLI::Validator {
  public:
    HumanBotPolicy();
};

} // namespace ps
