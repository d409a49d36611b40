/*
 * Connects the simulator to the command line. AddTo binds each option straight to a member, so
 * parsing fills the settings in place and the subcommand's callback records that it was chosen.
 * Run then prepares a Simulator from those settings, plays the games behind a progress bar and
 * prints the table in one of three forms. The table goes to the output stream, while timing,
 * folders and errors go to the error stream, so the table can be piped alone.
 */
#include "app/sim/SimCommand.h"

#include "app/FiniteNumber.h"
#include "app/bots/HumanBotPolicy.h"
#include "app/sim/ProgressBar.h"
#include "app/sim/Simulator.h"
#include "platform/content/ContentLoader.h"
#include "platform/store/Json.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

namespace ps {

void SimCommand::AddTo(CLI::App& app) {
    // Defaults have to be in place before the options are added, because capture_default_str
    // copies the current value into the help text. CLI11 keeps references to these members, so
    // this object must stay where it is until parsing is over.
    options = SimOptions{};
    options.content = ContentLoader::DefaultFolder();
    chosen = false;
    noProgress = false;
    CLI::App* command = app.add_subcommand(
        "sim", "Balance simulator: play many headless games on several threads and print, per computer "
               "tier, the human side's win rate with its 95 % interval, rounds, game seconds (mean and "
               "median), pairs per turn and shut-outs, over every game and over each career's long run; "
               "the same seed and arguments give the same table whatever --jobs");
    command->add_option("--matches", options.matches, "Games to play in all (the tutorials included)")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_option("--jobs", options.jobs, "Threads playing careers side by side")
        ->type_name("J")
        ->check(CLI::Range(1u, 1024u))
        ->capture_default_str();
    command->add_option("--seed", options.seed, "Seed of the run; each career draws its own from it")
        ->type_name("S")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    command
        ->add_option(
            "--human-bot", options.humanBot,
            "How the human side plays: random, perfect (a perfect memory) or tier:NAME (a player who "
            "remembers like the computer tier NAME first did; a fixed model, whatever the content's "
            "tiers, so the tiers can be measured against it)")
        ->type_name("POLICY")
        ->check(HumanBotPolicy())
        ->capture_default_str();
    command
        ->add_option("--tier", options.tier,
                     "Hold the computer at this tier (Beginner, Meduim, Strong, Ostrel) instead of letting "
                     "each career's wins and losses move it")
        ->type_name("NAME");
    // Taken as a plain string now, so the help shows the default folder.
    std::string contentPath = options.content.string();
    command->add_option("--content", options.content, "Content folder (or one content file) to play")
        ->type_name("PATH")
        ->default_str(contentPath);
    command
        ->add_option("--career-length", options.careerLength,
                     "Games per career: each career is one player with their own data folder, so the stored "
                     "tier count, ranked points and gold grow over its games")
        ->type_name("G")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // SimCareer tests whether the elapsed time is greater than this limit. No time is greater than
    // infinity or NaN, so such a value would let a stuck game hold its career forever.
    command
        ->add_option("--stall-seconds", options.stallSeconds,
                     "Game seconds without a result after which a game counts as a stall (and the career "
                     "restarts the game)")
        ->type_name("S")
        ->check(FiniteNumber())
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command
        ->add_option("--after-games", options.afterGames,
                     "The long run: the table again over each career's games after its first G (the "
                     "tutorial is the first), with the spread of the careers' win rates there")
        ->type_name("G")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    auto* json = command->add_flag("--json", options.json, "Print the table as one JSON object");
    // Excluding the JSON flag makes CLI11 reject the two together, so the order of the tests in
    // Run never has to settle a conflict.
    command
        ->add_flag("--csv", options.csv,
                   "Print the table as CSV, one line per tier and their sum, then the same for the long run "
                   "(from_game tells them apart)")
        ->excludes(json);
    command->add_flag("--keep-data", options.keepData,
                      "Keep the careers' data folders (their place is printed on standard error)");
    command->add_flag("--no-progress", noProgress, "No progress bar on standard error");
    // Runs only when the subcommand was given. The flag can only switch something on, so its
    // opposite is stored in the options here, after parsing.
    command->callback([this] {
        chosen = true;
        options.progress = !noProgress;
    });
}

int SimCommand::Run(std::ostream& out, std::ostream& err) const {
    Simulator simulator(options);
    std::string error;
    // A failed preparation prints no table and returns 1.
    if (!simulator.Prepare(error)) {
        err << "pairsiege sim: " << error << "\n";
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // A null stream silences the bar, so the calls below need no test of their own.
    ProgressBar bar(options.progress ? stderr : nullptr, options.matches);
    const SimTable table = simulator.Run([&bar](std::uint64_t done) { bar.Show(done); });
    // Uses the games really played, which can be fewer than asked for when a career ended early.
    bar.Finish(table.GamesPlayed());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (options.json)
        out << Json::Dump(table.Json(simulator.Setup()), 2) << "\n";
    else if (options.csv)
        out << table.Csv(simulator.Setup());
    else
        out << table.Text(simulator.Setup());
    // Flushed before the notes, so that on a shared terminal the table comes out ahead of them.
    out.flush();

    // No more threads run than there are careers.
    const std::uint64_t threads =
        std::min<std::uint64_t>(options.jobs, std::max<std::uint64_t>(simulator.Setup().careers, 1));
    // With 8 jobs and 3 careers this reports 3 threads; the inner maximum keeps it at 1 or more
    // even with no careers.
    err << fmt::format("{} games in {:.1f} s on {} thread{}", table.GamesPlayed(), seconds, threads,
                       threads == 1 ? "" : "s");
    // How evenly careers fill the threads means nothing for a single thread, so the figure is left
    // out there.
    if (threads > 1)
        err << fmt::format(" ({} careers, which keep {} threads {:.0f} % busy on an idle machine)",
                           simulator.Setup().careers, threads,
                           100 * Simulator::Efficiency(simulator.CareerSeconds(), threads));
    err << "\n";
    if (options.keepData) err << "data folders kept in " << simulator.DataRoot().string() << "\n";
    for (const std::string& line : simulator.Errors())
        err << "pairsiege sim: " << line << "\n";
    // Career errors do not hold back the table: it is already printed with the games that were
    // counted, and the exit code tells a script that some are missing.
    return simulator.Errors().empty() ? 0 : 1;
}

} // namespace ps
