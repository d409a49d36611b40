#pragma once
// The pairsiege command line: the run options, the check-content, export-sounds, export-icon and
// sim commands.
#include "app/RunOptions.h"
#include "app/sim/SimCommand.h"

#include <filesystem>
#include <iosfwd>

namespace ps {

class CommandLine {
  public:
    enum class Command { Run, CheckContent, ExportSounds, ExportIcon, Sim, Exit };

    // Exit after --help (exit code 0) or a mistake (the message on err, exit code nonzero).
    Command Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    const RunOptions& Options() const { return options; }
    const SimCommand& Sim() const { return sim; }
    const std::filesystem::path& SoundsFolder() const { return soundsFolder; }
    const std::filesystem::path& IconFolder() const { return iconFolder; }
    int ExitCode() const { return exitCode; }

  private:
    RunOptions options;
    SimCommand sim;
    std::filesystem::path soundsFolder;
    std::filesystem::path iconFolder;
    int exitCode = 0;
};

} // namespace ps
