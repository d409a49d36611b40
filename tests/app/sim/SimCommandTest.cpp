// `pairsiege sim` on the command line: its options, and the real binary's outputs (the table on
// standard output, the progress and the time on standard error).
#include "app/ChildProcess.h"
#include "app/CommandLine.h"
#include "platform/content/ContentLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ps {
namespace {

using testing::HasSubstr;

// Tests the option parsing in two ways: in process, with string streams in place of the terminal,
// and from outside, by running the binary as a child and reading what it prints. Parse turns an
// argument list into a Parsed that holds the command, the options, the exit code and both texts,
// so one call gives a test everything it compares. The child runs check the exit codes and which
// stream each text goes to.
struct Parsed {
    CommandLine::Command command;
    SimOptions options;
    int exitCode;
    std::string out;
    std::string err;
};

// Takes the arguments as typed after the program name and puts the name in front, since argv[0] is
// not an option. The list comes by value, so the caller's copy keeps its positions and wrong[1]
// below is still the option at fault.
Parsed Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pairsiege");
    std::ostringstream out;
    std::ostringstream err;
    CommandLine commandLine;
    auto command = commandLine.Parse(static_cast<int>(arguments.size()), arguments.data(), out, err);
    // Copies everything out, because the parser and both streams end with this function.
    return {command, commandLine.Sim().Options(), commandLine.ExitCode(), out.str(), err.str()};
}

// The values differ from the defaults checked in the next test (jobs 4 against 1, after-games 30
// against 20, progress off against on), so an option that was read but not stored would show.
TEST(SimCommand, ReadsEveryOption) {
    const Parsed p = Parse({"sim",
                            "--matches",
                            "2000",
                            "--jobs",
                            "4",
                            "--seed",
                            "18446744073709551615",
                            "--human-bot",
                            "perfect",
                            "--tier",
                            "Meduim",
                            "--content",
                            "/tmp/c",
                            "--career-length",
                            "50",
                            "--stall-seconds",
                            "900",
                            "--after-games",
                            "30",
                            "--csv",
                            "--keep-data",
                            "--no-progress"});
    ASSERT_EQ(p.command, CommandLine::Command::Sim) << p.err;
    EXPECT_EQ(p.options.matches, 2000u);
    EXPECT_EQ(p.options.jobs, 4u);
    // The largest unsigned 64-bit number, 2^64 - 1, which a signed or floating-point step on the
    // way would change.
    EXPECT_EQ(p.options.seed, 18446744073709551615u);
    EXPECT_EQ(p.options.humanBot, "perfect");
    EXPECT_EQ(p.options.tier, "Meduim");
    EXPECT_EQ(p.options.content, "/tmp/c");
    EXPECT_EQ(p.options.careerLength, 50u);
    EXPECT_EQ(p.options.stallSeconds, 900);
    EXPECT_EQ(p.options.afterGames, 30u);
    EXPECT_TRUE(p.options.csv);
    // Stays off because --json and --csv exclude each other, so one command line cannot cover
    // both.
    EXPECT_FALSE(p.options.json);
    EXPECT_TRUE(p.options.keepData);
    EXPECT_FALSE(p.options.progress);
}

TEST(SimCommand, DefaultsAndMistakes) {
    const Parsed defaults = Parse({"sim"});
    ASSERT_EQ(defaults.command, CommandLine::Command::Sim);
    EXPECT_EQ(defaults.options.jobs, 1u);
    EXPECT_EQ(defaults.options.content, ContentLoader::DefaultFolder());
    EXPECT_TRUE(defaults.options.progress);
    EXPECT_EQ(defaults.options.afterGames, 20u);
    EXPECT_EQ(Parse({}).command, CommandLine::Command::Run); // the game, not the simulator

    const Parsed help = Parse({"sim", "--help"});
    EXPECT_EQ(help.command, CommandLine::Command::Exit);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--matches", "--jobs", "--seed", "--human-bot", "--tier", "--content", "--career-length",
          "--stall-seconds", "--after-games", "--json", "--csv", "--keep-data", "--no-progress"})
        EXPECT_THAT(help.out, HasSubstr(option));

    // Each list breaks one rule: two output formats at once, an unknown bot, or a count below its
    // range. Only the first names its type, from which the loop deduces the others.
    for (std::vector<const char*> wrong : {std::vector<const char*>{"sim", "--json", "--csv"},
                                           {"sim", "--human-bot", "clever"},
                                           {"sim", "--matches", "0"},
                                           {"sim", "--jobs", "0"},
                                           {"sim", "--after-games", "-1"}}) {
        const Parsed p = Parse(wrong);
        EXPECT_EQ(p.command, CommandLine::Command::Exit) << wrong[1];
        EXPECT_NE(p.exitCode, 0) << wrong[1];
        EXPECT_FALSE(p.err.empty()) << wrong[1];
    }
}

TEST(SimCommandBinary, JsonAndCsvOnStandardOutput) {
    // Four games in careers of two make two careers, each a tutorial and then one game at a tier:
    // hence two games under "tutorial" and two under "all".
    test::ChildProcess json(
        {"sim", "--matches", "4", "--career-length", "2", "--jobs", "2", "--seed", "5", "--json"});
    ASSERT_EQ(json.Finish(), 0) << json.Err();
    const nlohmann::json table = nlohmann::json::parse(json.Out()); // nothing else on standard output
    EXPECT_EQ(table["games"], 4);
    EXPECT_EQ(table["careers"], 2);
    EXPECT_EQ(table["tutorial"]["games"], 2);
    EXPECT_EQ(table["all"]["games"], 2);
    EXPECT_THAT(json.Err(), HasSubstr("4/4 games"));
    EXPECT_THAT(json.Err(), HasSubstr("4 games in"));

    test::ChildProcess csv({"sim", "--matches", "4", "--career-length", "2", "--jobs", "1", "--seed", "5",
                            "--csv", "--no-progress"});
    ASSERT_EQ(csv.Finish(), 0) << csv.Err();
    EXPECT_THAT(csv.Out(), testing::StartsWith("tier,games,human_wins,win_rate,"));
    // The slash belongs to the bar's "4/4 games", so a closing line such as "4 games in" would not
    // fail this.
    EXPECT_THAT(csv.Err(), testing::Not(HasSubstr("/4 games")));

    test::ChildProcess wrongTier({"sim", "--matches", "2", "--tier", "Tutorial"});
    EXPECT_EQ(wrongTier.Finish(), 1);
    EXPECT_THAT(wrongTier.Err(), HasSubstr("pairsiege sim: --tier Tutorial"));
    // A refused run leaves standard output empty, so a script never reads part of a table.
    EXPECT_TRUE(wrongTier.Out().empty());
}

} // namespace
} // namespace ps
