// command_line: the input as the words of a command line (split at NUL bytes). The parse either
// ends the program with a message (help, or a mistake and a nonzero code) or hands the game
// options it can run with: counts above zero, finite numbers of seconds, a known bot.
#include "app/CommandLine.h"
#include "app/bots/HumanBot.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

#include <cmath>
#include <sstream>

namespace ps::fuzz {
namespace {

bool KnownBot(const std::string& policy) {
    HumanBot::Settings settings;
    std::string error;
    return policy.empty() || HumanBot::ParsePolicy(policy, settings, error);
}

void Run(std::string_view input) {
    FuzzWorld::Get();
    std::vector<std::string> words{"pairsiege"};
    for (std::size_t start = 0; start <= input.size() && words.size() < 40;) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        words.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());

    CommandLine line;
    std::ostringstream out, err;
    const CommandLine::Command command = line.Parse(static_cast<int>(argv.size()), argv.data(), out, err);
    if (command == CommandLine::Command::Exit) {
        FuzzTargets::Require(line.ExitCode() == 0 ? !out.str().empty() : !err.str().empty(),
                             "the program ends without saying why");
        return;
    }
    const RunOptions& options = line.Options();
    FuzzTargets::Require(!options.frames || *options.frames > 0, "zero frames accepted");
    FuzzTargets::Require(!options.matches || *options.matches > 0, "zero games accepted");
    FuzzTargets::Require(!options.seconds || (std::isfinite(*options.seconds) && *options.seconds > 0),
                         "a number of seconds that is not a finite positive number was accepted");
    FuzzTargets::Require(KnownBot(options.humanBot), "an unknown bot was accepted");
    if (command == CommandLine::Command::Sim) {
        const SimOptions& sim = line.Sim().Options();
        FuzzTargets::Require(sim.matches > 0 && sim.careerLength > 0 && sim.jobs >= 1, "a sim count of zero");
        FuzzTargets::Require(std::isfinite(sim.stallSeconds) && sim.stallSeconds > 0,
                             "stall seconds that are not a finite positive number were accepted");
        FuzzTargets::Require(KnownBot(sim.humanBot), "an unknown sim bot was accepted");
    }
}

const bool added = FuzzTargets::Add("command_line", Run);

} // namespace
} // namespace ps::fuzz
