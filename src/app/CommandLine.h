#pragma once
// The pairsiege command line: the run options, the check-content command and the sim command.
#include "app/RunOptions.h"
#include "app/sim/SimCommand.h"

#include <iosfwd>

namespace ps {

class CommandLine {
  public:
    enum class Command { Run, CheckContent, Sim, Exit };

    // Exit after --help (exit code 0) or a mistake (the message on err, exit code nonzero).
    Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    const RunOptions& Options() const { return options; }
    const SimCommand& Sim() const { return sim; }
    int ExitCode() const { return exitCode; }

  private:
    RunOptions options;
    SimCommand sim;
    int exitCode = 0;
};

} // namespace ps
