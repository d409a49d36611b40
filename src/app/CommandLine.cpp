/*
 * Turns the argument list into run options and the one command to carry out. Parse binds CLI11
 * options partly to members and partly to locals, lets the library parse and check the text, then
 * copies the locals into the options. A refused line, like a request for help or the version,
 * leaves through the exception branch before that copying. The caller reads the options and
 * folders through the accessors once Parse has named the command.
 */
#include "app/CommandLine.h"

#include "app/FiniteNumber.h"
#include "app/bots/HumanBotPolicy.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/AppInfo.h"
#include "platform/store/AssetFolders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <ostream>

namespace ps {

CommandLine::Command CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& err) {
    // Starts from the defaults again, so run options of an earlier call do not carry over into
    // this one.
    options = RunOptions{};
    options.content = ContentLoader::DefaultFolder();

    CLI::App app{"Pair Siege: a memory duel of two towers.", "pairsiege"};
    app.set_version_flag("--version", "pairsiege " + std::string(AppInfo::Version()));

    // CLI11 keeps references to these variables and fills them during app.parse, so they have to
    // live until then. The numbers are locals because their fields in the options are optional: a
    // plain 0 could not tell an absent option from one given as 0.
    std::string contentPath = options.content.string();
    std::uint64_t seed = 0;
    std::uint64_t frames = 0;
    double seconds = 0;
    std::uint64_t matches = 0;
    std::string logLevel = "info";

    app.add_option("--data-dir", options.dataDir,
                   "Folder for the preference store, save files and the log "
                   "(default: $XDG_DATA_HOME/pairsiege, else ~/.local/share/pairsiege)")
        ->type_name("DIR");
    // The search order: this option, the source tree of a build tree's binary, the installed share folder.
    const AssetFolders::Found& assets = AssetFolders::Find();
    app.add_option("--content", contentPath,
                   fmt::format("Content folder (or one content file) to load; without it, {} (found in {})",
                               (assets.root / "content").string(), AssetFolders::Describe(assets.origin)))
        ->type_name("PATH");
    // Zero is a valid seed: --seed 0 yields a seed of 0, while leaving the option out yields an
    // empty one, which the session replaces with the clock.
    auto* seedOption = app.add_option("--seed", seed, "Seed of the randomness (default: from the clock)")
                           ->type_name("N")
                           ->check(CLI::NonNegativeNumber);
    auto* headlessFlag = app.add_flag("--headless", options.headless,
                                      "Run without a window, frames of fixed length as fast as possible");
    // Refused together with --headless, which has no window to take the picture from.
    app.add_option("--screenshot", options.screenshot,
                   "Windowed: write the picture after --frames frames (default 1) to FILE (PNG) and stop")
        ->type_name("FILE")
        ->excludes(headlessFlag);
    // Zero is refused, so a frame limit that is present is at least 1.
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames")->type_name("N")->check(CLI::PositiveNumber);
    auto* secondsOption = app.add_option("--seconds", seconds, "Stop after S seconds of game time")
                              ->type_name("S")
                              ->check(FiniteNumber())
                              ->check(CLI::PositiveNumber);
    auto* humanBotOption =
        app.add_option(
               "--human-bot", options.humanBot,
               "Play the human side with a bot that taps the screen: random, perfect (a perfect memory) "
               "or tier:NAME (a player who remembers like the computer tier NAME first did: Beginner, "
               "Meduim, Strong, "
               "Ostrel, Tutorial; a fixed model, whatever the content's tiers)")
            ->type_name("POLICY")
            ->check(HumanBotPolicy());
    // The delimiter splits one argument into entries: A,B becomes two names in the order given.
    // Without --human-bot the option is refused, since there would be no bot to press them.
    app.add_option("--bot-press", options.botPresses,
                   "Buttons the bot presses whenever it can, before its own (object names, comma-separated; "
                   "e.g. ShopButton,UnlockRandomButton to spend its gold in the shop)")
        ->type_name("NAME,...")
        ->delimiter(',')
        ->needs(humanBotOption);
    std::string botConsent = "accept";
    app.add_option("--bot-consent", botConsent,
                   "How the bot answers the consent question: accept (ACCEPT ALL) or reject (REJECT ALL)")
        ->type_name("ANSWER")
        ->check(CLI::IsMember({"accept", "reject"}))
        ->capture_default_str();
    // A game is over when its result screen has started the next one (or, with nobody to press
    // it, at its result).
    auto* matchesOption =
        app.add_option("--matches", matches, "Stop after N whole games (won or lost, result screen left)")
            ->type_name("N")
            ->check(CLI::PositiveNumber);
    app.add_flag(
        "--json", options.json,
        "Print each game's summary on standard output as one JSON object (default: one line of text)");
    app.add_option("--trace", options.trace,
                   "Write one JSON object per line for every event of the run to FILE")
        ->type_name("FILE");
    app.add_option("--log-level", logLevel, "Least important log lines shown and kept")
        ->type_name("LEVEL")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}))
        ->capture_default_str();

    auto* check = app.add_subcommand("check-content", "Validate the content and exit: 0 when valid, "
                                                      "1 with the first problem");
    // Stays empty when no PATH follows the command; the path from --content, or the default
    // folder, is then the one checked.
    std::string checkPath;
    check->add_option("PATH", checkPath, "Content folder or file (default: --content)")->type_name("PATH");

    auto* sounds = app.add_subcommand("export-sounds", "Write each of the game's sounds as a WAV file into "
                                                       "DIR (to listen to them while tuning them) and exit");
    sounds->add_option("DIR", soundsFolder, "Folder to write into (made when missing)")
        ->type_name("DIR")
        ->required();

    auto* icon = app.add_subcommand("export-icon", "Draw the game's icon at the usual sizes as "
                                                   "DIR/hicolor/NxN/apps/pairsiege.png and exit");
    icon->add_option("DIR", iconFolder, "Folder to write into (made when missing)")
        ->type_name("DIR")
        ->required();

    sim.AddTo(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as exceptions too, not just mistakes. The library
        // prints the matching text to out or err and returns the exit code, 0 for those two
        // requests.
        exitCode = app.exit(e, out, err);
        return Command::Exit;
    }

    options.content = contentPath;
    options.botRejectsConsent = botConsent == "reject";
    // A count of 0 means the option was not on the line; its field then stays empty, which means
    // no limit or, for the seed, the clock.
    if (seedOption->count()) options.seed = seed;
    if (framesOption->count()) options.frames = frames;
    if (secondsOption->count()) options.seconds = seconds;
    if (matchesOption->count()) options.matches = matches;
    // The result needs no look: IsMember has already refused names outside its list.
    ParseLogLevel(logLevel, options.logLevel);
    // The subcommands are asked in turn; a line that names none of them runs the game.
    if (sim.Parsed()) return Command::Sim;
    if (sounds->parsed()) return Command::ExportSounds;
    if (icon->parsed()) return Command::ExportIcon;
    if (check->parsed()) {
        // A PATH after the command wins over the option: with --content A check-content B, B is
        // checked.
        if (!checkPath.empty()) options.content = checkPath;
        return Command::CheckContent;
    }
    return Command::Run;
}

} // namespace ps
