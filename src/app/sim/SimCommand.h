#pragma once
// The `sim` subcommand of pairsiege: its options on the command line, and the run that prints
// the table (text, --json or --csv) on standard output and the progress on standard error.
#include "app/sim/SimOptions.h"

#include <iosfwd>

namespace CLI {
class App;
}

namespace ps {

class SimCommand {
  public:
    // Adds "sim" and its options to the program's command line.
    void AddTo(CLI::App& app);
    // The command line named "sim" (known once the parse is done).
    bool Parsed() const { return chosen; }
    const SimOptions& Options() const { return options; }

    // 0 when every game was played; 1 when the run could not start or a career failed.
    int Run(std::ostream& out, std::ostream& err) const;

  private:
    SimOptions options;
    bool noProgress = false;
    bool chosen = false;
};

} // namespace ps
