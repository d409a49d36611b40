#pragma once
// The pairsiege command line: the run options, and the check-content command.
#include "app/RunOptions.h"

#include <iosfwd>

namespace ps {

class CommandLine {
  public:
    enum class Command { Run, CheckContent, Exit };

    // Exit after --help (exit code 0) or a mistake (the message on err, exit code nonzero).
    Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    const RunOptions& Options() const { return options; }
    int ExitCode() const { return exitCode; }

  private:
    RunOptions options;
    int exitCode = 0;
};

} // namespace ps
