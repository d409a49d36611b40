/*
 * Checks how command-line words turn into a command, run options, an exit code and text on two
 * streams. Every test goes through one helper that parses a list of arguments with a fresh parser
 * and returns all the results together, so no test sees what another one parsed. Accepted input is
 * judged by the options it sets, refused input by the exit code and the error text.
 */
#include "app/CommandLine.h"
#include "platform/content/ContentLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace ps {
namespace {

using testing::HasSubstr;

// Holds copies of everything a parse produces, so that the results outlive the parser and the
// streams, which are local to the helper.
struct Parsed {
    CommandLine::Command command;
    RunOptions options;
    int exitCode;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<const char*> arguments) {
    // The first entry of an argument array is the program's name, so it is added here and the
    // tests list only what follows it.
    arguments.insert(arguments.begin(), "pairsiege");
    std::ostringstream out;
    std::ostringstream err;
    CommandLine commandLine;
    auto command = commandLine.Parse(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {command, commandLine.Options(), commandLine.ExitCode(), out.str(), err.str()};
}

TEST(CommandLine, ReadsEveryRunOption) {
    Parsed p =
        Parse({"--headless", "--data-dir", "/tmp/d", "--content", "/tmp/c", "--seed", "18446744073709551615",
               "--frames", "600", "--seconds", "2.5", "--trace", "t.jsonl", "--log-level", "warning"});
    ASSERT_EQ(p.command, CommandLine::Command::Run) << p.err;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.content, "/tmp/c");
    // The largest 64-bit unsigned value, 2^64 - 1. Reading the seed through a signed integer or a
    // double would lose it.
    EXPECT_EQ(p.options.seed, 18446744073709551615u);
    EXPECT_EQ(p.options.frames, 600u);
    EXPECT_EQ(p.options.seconds, 2.5);
    EXPECT_EQ(p.options.trace, "t.jsonl");
    EXPECT_EQ(p.options.logLevel, LogLevel::Warning);
    EXPECT_EQ(Parse({"--log-level", "off"}).options.logLevel, LogLevel::Off)
        << "silences the console and the log";
}

TEST(CommandLine, ReadsTheHumanBotAndTheNumberOfMatches) {
    // Tier names are matched exactly as spelled here; "tier:Medium" is among the refused values
    // further down.
    for (const char* policy : {"random", "perfect", "tier:Beginner", "tier:Meduim", "tier:Ostrel"}) {
        Parsed p = Parse({"--headless", "--human-bot", policy, "--matches", "3"});
        ASSERT_EQ(p.command, CommandLine::Command::Run) << policy << ": " << p.err;
        EXPECT_EQ(p.options.humanBot, policy);
        EXPECT_EQ(p.options.matches, 3u);
        EXPECT_FALSE(p.options.botRejectsConsent) << "the bot accepts unless told";
    }
    EXPECT_TRUE(Parse({"--human-bot", "random", "--bot-consent", "reject"}).options.botRejectsConsent);
}

TEST(CommandLine, LeavesUnsetOptionsUnset) {
    Parsed p = Parse({});
    ASSERT_EQ(p.command, CommandLine::Command::Run);
    // Seed, frames, seconds and matches are tested for being absent, not for being zero, so a run
    // can tell "not given" from a given value.
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.seed);
    EXPECT_FALSE(p.options.frames);
    EXPECT_FALSE(p.options.seconds);
    EXPECT_TRUE(p.options.trace.empty());
    EXPECT_TRUE(p.options.humanBot.empty());
    EXPECT_FALSE(p.options.matches);
    EXPECT_EQ(p.options.content, ContentLoader::DefaultFolder());
    EXPECT_EQ(p.options.logLevel, LogLevel::Info);
}

TEST(CommandLine, CheckContentTakesItsPathOrTheContentOption) {
    Parsed p = Parse({"check-content", "/tmp/x.json"});
    EXPECT_EQ(p.command, CommandLine::Command::CheckContent);
    EXPECT_EQ(p.options.content, "/tmp/x.json");
    // Here the option stands before the command word, so the order of the two must not matter.
    p = Parse({"--content", "/tmp/c", "check-content"});
    EXPECT_EQ(p.command, CommandLine::Command::CheckContent);
    EXPECT_EQ(p.options.content, "/tmp/c");
}

TEST(CommandLine, RefusesImpossibleValuesWithTheOptionNamed) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seed", "-3"}, "--seed"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--speed", "2"}, "--speed"},
        {{"check-content", "a", "b"}, "b"},
        {{"--human-bot", "clever"}, "--human-bot"},
        {{"--human-bot", "tier:Medium"}, "unknown tier \"Medium\""},
        {{"--human-bot", "tier:"}, "--human-bot"},
        {{"--matches", "0"}, "--matches"},
        {{"--bot-consent", "maybe"}, "--bot-consent"},
        // Not numbers to stop at: NaN passes every comparison's "no", infinity never comes.
        {{"--seconds", "nan"}, "--seconds: Value nan is not a finite number"},
        {{"--seconds", "-NaN"}, "--seconds: Value -NaN is not a finite number"},
        {{"--seconds", "inf"}, "--seconds: Value inf is not a finite number"},
        {{"--seconds", "1e999"}, "--seconds: Value 1e999 is not a finite number"},
        {{"sim", "--stall-seconds", "nan"}, "--stall-seconds: Value nan is not a finite number"},
        {{"sim", "--stall-seconds", "Infinity"}, "--stall-seconds: Value Infinity is not a finite number"},
    };
    // Each case must end in Exit with a non-zero code. Only the listed piece of the error text is
    // compared, so the wording around it may change as long as the option or value at fault is
    // still named.
    for (const auto& [arguments, named] : cases) {
        Parsed p = Parse(arguments);
        EXPECT_EQ(p.command, CommandLine::Command::Exit) << named;
        EXPECT_NE(p.exitCode, 0) << named;
        EXPECT_THAT(p.err, HasSubstr(named));
    }
}

TEST(CommandLine, HelpExitsWithoutError) {
    Parsed p = Parse({"--help"});
    // The same command as for a refused value; only the exit code of 0 tells help apart from an
    // error.
    EXPECT_EQ(p.command, CommandLine::Command::Exit);
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_THAT(p.out, HasSubstr("--seconds S"));
}

} // namespace
} // namespace ps
