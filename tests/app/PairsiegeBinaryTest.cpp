// The pairsiege command as a player or a script runs it: the real binary, its exit code and output.
#include "ChildProcess.h"
#include "app/sim/Simulator.h"
#include "common/GameSounds.h"
#include "platform/content/ContentLoader.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace ps {
namespace {

using test::ChildProcess;
using test::TempFolder;
using testing::HasSubstr;

// The exit code and both output streams of one finished run, kept apart because results are
// expected on one and errors on the other.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

class PairsiegeBinary : public testing::Test {
  protected:
    void SetUp() override {
        // Nothing here may touch the real home folder, whatever a test forgets to pass.
        setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
    }

    // Finish comes first, so both outputs are read after the process has ended and are complete.
    // The arguments leave out the program's own name.
    Outcome Run(const std::vector<std::string>& arguments) {
        ChildProcess child(arguments);
        const int code = child.Finish();
        return {code, child.Out(), child.Err()};
    }

    // A copy of the shipped content that a test may break.
    std::filesystem::path ContentCopy() {
        // Call this once per test: the copy has no overwrite option, so a second call would throw
        // on the files already there.
        const auto copy = temp / "content";
        std::filesystem::copy(ContentLoader::DefaultFolder(), copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    // Changes the first match only. A text that is no longer in the shipped file fails here,
    // instead of leaving the content whole and the test checking nothing. The function returns
    // void because ASSERT_NE needs that.
    static void Replace(const std::filesystem::path& file, std::string_view from, std::string_view to) {
        std::string text = TempFolder::ReadBytes(file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        TempFolder::WriteBytes(file, text);
    }

    static std::vector<nlohmann::json> TraceRecords(const std::filesystem::path& file) {
        std::vector<nlohmann::json> records;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            // With exceptions turned off, a bad line gives a discarded value and a failed
            // expectation instead of ending the test. It still goes into the list, so the records
            // keep the order and number of the file's lines.
            auto record = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(record.is_discarded()) << "not JSON: " << line;
            EXPECT_TRUE(record.is_object()) << line;
            records.push_back(std::move(record));
        }
        return records;
    }

    // Gives the first record of a type, or null if there is none, so callers assert before using
    // it. The pointer leads into the caller's vector and holds only while that vector lives
    // unchanged. The is_object check matters because value throws on anything but an object.
    static const nlohmann::json* Find(const std::vector<nlohmann::json>& records, std::string_view type) {
        for (const auto& record : records)
            if (record.is_object() && record.value("type", "") == type) return &record;
        return nullptr;
    }

    // A new fixture is built for each test, so no test sees another's content, store or trace.
    TempFolder temp;
};

TEST_F(PairsiegeBinary, CheckContentAcceptsTheShippedContent) {
    // Counted from the folder itself, top level only, so adding a content file does not break the
    // test.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentLoader::DefaultFolder()))
        files += entry.path().extension() == ".json" ? 1 : 0;
    const Outcome result = Run({"check-content"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "content OK: " + std::to_string(files) + " files\n");
}

TEST_F(PairsiegeBinary, CheckContentGivesOneLineWithFileAndPointerForBrokenContent) {
    const auto content = ContentCopy();
    // The number becomes a string, and the error must name the file, the place within it, the
    // allowed range and the value found.
    Replace(content / "game.json", "\"medium\": 120", "\"medium\": \"strong\"");
    Outcome result = Run({"check-content", content.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.err,
        "content error: game.json /haptics/medium: expected a whole number from 1 to 255, got \"strong\"\n");

    TempFolder::WriteBytes(content / "game.json", "{\n  \"targetFrameRate\": 60,\n}\n");
    result = Run({"check-content", (content / "game.json").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("content error: game.json: broken JSON at line 3, column 1"));
    // One newline means one line, even though the parser has more to say about broken JSON than a
    // range error does.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// A fault the game handles while it plays is a warning: check-content lists it with its file and
// place and passes; a run logs it, and its trace holds it with the other lines written before the
// trace file opened (here the unreadable store set aside), first and in their order.
TEST_F(PairsiegeBinary, ContentWarningsAndEarlyLinesReachTheOutputAndTheTrace) {
    const auto content = ContentCopy();
    Replace(content / "opponent.json", "\"countVictory\": 0", "\"countVictory\": 1");
    const std::string warning =
        "content warning: opponent.json /listPalier/0/countVictory: a tier count below "
        "the first threshold (1) gives the table's last tier (Ostrel)";
    Outcome result = Run({"check-content", content.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, warning + "\n");
    EXPECT_THAT(result.out, testing::EndsWith(" files, 1 warnings\n"));

    const auto data = temp / "data";
    std::filesystem::create_directories(data);
    TempFolder::WriteBytes(data / "prefs.sqlite3", "not a store at all");
    const auto trace = temp / "t.jsonl";
    result = Run({"--headless", "--frames", "5", "--content", content.string(), "--data-dir", data.string(),
                  "--trace", trace.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto records = TraceRecords(trace);
    std::vector<std::string> early;
    for (const auto& record : records) {
        if (record.value("type", "") == "run_start") break;
        EXPECT_EQ(record.value("type", ""), "log") << record.dump();
        EXPECT_FALSE(record.contains("frame")) << "no game ran yet: " << record.dump();
        early.push_back(record.value("message", ""));
    }
    ASSERT_EQ(early.size(), 3u) << testing::PrintToString(early);
    EXPECT_THAT(early[0], HasSubstr("is unusable (file is not a database); it is set aside"));
    EXPECT_THAT(early[1], HasSubstr("the unusable preference store was kept as"));
    EXPECT_EQ(early[2], warning);
}

// A game killed during the shop's draw (on a phone: the app swiped away) has paid and won: the
// gold and the prize were stored together before the draw began to animate. The kill is sent
// while the process is held stopped in the middle of the draw, as its trace shows.
TEST_F(PairsiegeBinary, AGameKilledDuringTheShopsDrawKeepsThePaymentAndThePrize) {
    const auto content = ContentCopy();
    Replace(content / "shop.json", "\"randomAnimationDuration\": 3", "\"randomAnimationDuration\": 10");
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 5) << "the draw never ran long enough to be stopped in";
        const auto data = temp / ("data" + std::to_string(attempt));
        std::filesystem::create_directories(data);
        {
            const auto store = PreferenceStore::Open(data / "prefs.sqlite3");
            store->SetInt("KEY_IsTutorial", 1); // back for another game: the title comes first
            store->SetInt("GDPR_hasAsked", 1);
            store->SetInt("TotalCurrencyKey", 1000);
        }
        const auto trace = temp / ("t" + std::to_string(attempt) + ".jsonl");
        ChildProcess child({"--headless", "--seed", "3", "--human-bot", "random", "--bot-press",
                            "ShopButton,UnlockRandomButton", "--content", content.string(), "--data-dir",
                            data.string(), "--trace", trace.string()});
        ASSERT_TRUE(child.WaitForError("the draw lands on ")) << child.Err();
        child.Signal(SIGSTOP);
        bool shown = false;
        std::string prize;
        for (const auto& record : TraceRecords(trace)) {
            const std::string message = record.value("message", "");
            if (message.rfind("the draw lands on ", 0) == 0)
                prize = message.substr(18, message.find(' ', 18) - 18);
            shown = shown || message.rfind("the draw shows ", 0) == 0;
        }
        child.Signal(SIGKILL);
        ASSERT_EQ(child.Finish(), 128 + SIGKILL);
        if (shown) continue; // the draw had ended before the stop: not the case looked for
        ASSERT_FALSE(prize.empty());

        const auto store = PreferenceStore::Open(data / "prefs.sqlite3");
        EXPECT_EQ(store->GetInt("TotalCurrencyKey", -1), 1000 - 60) << "the first unlock's price";
        EXPECT_EQ(store->GetInt("SHOP_" + prize, 0), 1) << prize;
        return;
    }
}

// Every sound the game plays, as a WAV file a sound player opens: its header's size fields
// agree with the file's, and it holds sound.
TEST_F(PairsiegeBinary, ExportSoundsWritesEveryGameSoundAsAWavFile) {
    const Outcome result = Run({"export-sounds", (temp / "sounds").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const std::string_view name : GameSounds::All) {
        SCOPED_TRACE(std::string(name));
        const std::string bytes = TempFolder::ReadBytes(temp / "sounds" / (std::string(name) + ".wav"));
        // The header checked below takes 44 bytes. Asserting more than that keeps the fixed
        // offsets within the string and leaves at least one byte of sound.
        ASSERT_GT(bytes.size(), 44u);
        // WAV numbers are little-endian, so the bytes are joined from the last to the first: 44 AC
        // 00 00 in hex gives 0xAC44, which is 44100. Without the cast to unsigned char, a byte
        // such as AC could turn negative and fill the upper bits with ones.
        auto u32 = [&bytes](std::size_t at) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
            return v;
        };
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // The RIFF size leaves out its own first 8 bytes, and the data size further down leaves
        // out the whole 44-byte header. A file of 1000 bytes must say 992 and 956.
        EXPECT_EQ(u32(4), bytes.size() - 8);
        EXPECT_EQ(u32(24), 44100u);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(u32(40), bytes.size() - 44);
        // The search starts after the header, whose bytes are not zero and would hide a silent
        // file.
        EXPECT_NE(bytes.find_first_not_of('\0', 44), std::string::npos) << "not silent";
    }
    EXPECT_EQ(Run({"export-sounds"}).exitCode, 106) << "the folder is required";
}

TEST_F(PairsiegeBinary, HeadlessRunWritesATraceOfJsonLinesFromStartToEnd) {
    const auto data = temp / "data";
    const auto trace = temp / "t.jsonl";
    const Outcome result = Run({"--headless", "--frames", "600", "--seed", "42", "--trace", trace.string(),
                                "--data-dir", data.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const auto records = TraceRecords(trace);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records.front().value("type", ""), "run_start");
    EXPECT_EQ(records.back().value("type", ""), "run_end");
    const nlohmann::json& start = records.front();
    // The fallback values differ from the expected ones, so a missing field fails the comparison.
    EXPECT_EQ(start.value("seed", 0u), 42u);
    EXPECT_EQ(start.value("dataDir", ""), data.string());
    // No content folder was passed, so the trace must name the default one.
    EXPECT_EQ(start.value("content", ""), ContentLoader::DefaultFolder().string());
    const nlohmann::json& end = records.back();
    EXPECT_EQ(end.value("frames", 0), 600);
    // 600 frames at 60 a second are 10 seconds; the tolerance takes up the rounding of many small
    // steps.
    EXPECT_NEAR(end.value("gameSeconds", 0.0), 10.0, 1e-3);

    // The seed is logged so the run can be replayed.
    bool seedLogged = false;
    for (const auto& record : records)
        seedLogged = seedLogged || (record.value("type", "") == "log" &&
                                    record.value("message", "").find("--seed 42") != std::string::npos);
    EXPECT_TRUE(seedLogged);
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    EXPECT_THAT(TempFolder::ReadBytes(data / "pairsiege.log"), HasSubstr("run ended after 600 frames"));
}

TEST_F(PairsiegeBinary, ABotPlaysWholeGamesThroughTheScreensAndEachIsSummedUp) {
    const auto trace = temp / "t.jsonl";
    const auto data = (temp / "data").string();
    const Outcome result =
        Run({"--headless", "--seed", "9", "--human-bot", "perfect", "--matches", "3", "--json", "--frames",
             "400000", "--trace", trace.string(), "--data-dir", data});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto records = TraceRecords(trace);
    // These tallies are taken in one pass over the trace and later held against the game summaries
    // on standard output, so two separate accounts of the same games must agree.
    int results = 0, loads = 0, titles = 0, rankChanges = 0, goldPending = 0, goldAdded = 0, searches = 0,
        intros = 0, chestsPaid = 0;
    std::map<int, int> chestGold; // by game, from 0
    for (const auto& record : records) {
        const std::string type = record.value("type", "");
        const bool viewShown = type == "view" && record.value("shown", false);
        searches += viewShown && record.value("view", "") == "matchmaking" ? 1 : 0;
        intros += viewShown && record.value("view", "") == "versus_intro" ? 1 : 0;
        rankChanges += type == "ranked_points" ? 1 : 0;
        goldPending += type == "gold" && record.value("reason", "") == "pending" ? 1 : 0;
        goldAdded += type == "gold" && record.value("reason", "") == "add" ? 1 : 0;
        // The treasure room's gold chests pay into the total, after the win that opened it and
        // before the next load.
        if (const std::string message = type == "log" ? record.value("message", "") : "";
            message.rfind("Collected ", 0) == 0 && message.ends_with("Money")) {
            // Loads is already 1 during the first game, so one less is the game's index from 0.
            // The substr skips the ten characters of "Collected " and stoi stops at the first
            // character that is not a digit. The order of the records matters: a chest is booked
            // to the load most recently seen.
            chestGold[loads - 1] += std::stoi(message.substr(10));
            ++chestsPaid;
        }
        const std::string to = type == "game_state" ? record.value("to", "") : "";
        // A game ends in one of the two states, won or lost, so their sum is the number of
        // results.
        results += to == "LEVEL_SUCCESS" || to == "GAME_OVER" ? 1 : 0;
        // Each scene load makes a match controller, and its first frame shows the title screen.
        loads += to == "INITIAL_STATE" && record.value("from", "") == "INITIAL_STATE" ? 1 : 0;
        // A record without the animated field is read as animated and left out, so only titles
        // shown at once are counted.
        titles += type == "screen" && record.value("panel", "") == "TITLE_SCREEN" &&
                          record.value("shown", false) && !record.value("animated", true)
                      ? 1
                      : 0;
    }
    // Three games, each left through its result screen into a reload, and the run stopped at
    // the third reload, long before its frame limit.
    EXPECT_EQ(results, 3);
    // The first load and three reloads. The run stops before the fourth scene has its first frame,
    // so that title is never shown and titles is one less.
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(titles, 3);
    // A versus intro before each match; a search before each but the tutorial.
    EXPECT_EQ(intros, 3);
    EXPECT_EQ(searches, 2);
    const nlohmann::json* end = Find(records, "run_end");
    ASSERT_NE(end, nullptr);
    // The frame limit is only a guard, close to 111 minutes of game time at 60 frames a second.
    // Reaching it would mean that the bot got stuck.
    EXPECT_LT(end->value("frames", 0), 400000);

    // One JSON object per game on standard output, the first the tutorial, the totals adding up.
    std::istringstream lines(result.out);
    std::string line;
    std::vector<nlohmann::json> games;
    while (std::getline(lines, line))
        games.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(games.size(), 3u) << result.out;
    int ranked = 0, gold = 0, wins = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const nlohmann::json& g = games[i];
        SCOPED_TRACE(g.dump());
        // Games are numbered from 1, the index from 0.
        EXPECT_EQ(g["game"], i + 1);
        EXPECT_EQ(g["tutorial"], i == 0);
        EXPECT_GT(g["rounds"].get<int>(), 0);
        EXPECT_GT(g["gameSeconds"].get<double>(), 0);
        EXPECT_FALSE(g["winner"].get<std::string>().empty());
        ranked += g["rankedPoints"].get<int>();
        // Chest gold has to be added before the total is compared, since it is paid before the
        // next load and is not part of the game's own gold. A first game with 30 gold and 25 from
        // chests must report a total of 55. The running sums begin at 0, which fits only a fresh
        // data folder.
        gold += g["gold"].get<int>() + chestGold[static_cast<int>(i)];
        EXPECT_EQ(g["rankedPointsTotal"], ranked);
        EXPECT_EQ(g["goldTotal"], gold);
        wins += g["humanWon"].get<bool>() ? 1 : 0;
    }
    // The trace has each game's ranked points, and each win's gold as pending and then collected.
    EXPECT_EQ(rankChanges, 3);
    // A lost game writes no pending gold, so the count follows the wins and not the games.
    EXPECT_EQ(goldPending, wins);
    // Both a collected win and a paid chest write an add record.
    EXPECT_EQ(goldAdded, wins + chestsPaid);

    // Again on the same data folder, as text: no tutorial, the career goes on from the store.
    const Outcome again = Run({"--headless", "--seed", "10", "--human-bot", "perfect", "--matches", "1",
                               "--frames", "200000", "--data-dir", data});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(again.out, testing::StartsWith("game 1: won by "));
    EXPECT_THAT(again.out, testing::Not(HasSubstr("tutorial")));
    EXPECT_THAT(again.out, testing::EndsWith(")\n"));
    // The first run on this folder finished three matches, so a count of 1 belongs to this run.
    EXPECT_THAT(TempFolder::ReadBytes(temp / "data" / "pairsiege.log"), HasSubstr("1 matches finished"));
}

// A career of the simulator is the same games as the game itself run with the career's seed on
// a fresh data folder: their turns (a turn lasts through its combo moves) and pairs must agree.
// A first run, offline (the country stays unknown, so the question is asked after the tutorial):
// nothing of the tutorial leaves before the answer; after a yes it goes out first, in its order;
// after REJECT ALL not one analytics record is traced or written for the rest of the run.
TEST_F(PairsiegeBinary, WhatTheConsentAnswerAllowsIsAllTheTraceReports) {
    for (const std::string answer : {"accept", "reject"}) {
        SCOPED_TRACE(answer);
        const auto trace = temp / (answer + ".jsonl");
        const auto data = temp / ("data-" + answer);
        const Outcome result =
            Run({"--headless", "--seed", "1", "--human-bot", "perfect", "--bot-consent", answer, "--matches",
                 "3", "--trace", trace.string(), "--data-dir", data.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::string> sent;
        int answeredAt = -1;
        const auto records = TraceRecords(trace);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string type = records[i].value("type", "");
            if (type == "bot_press" && records[i].value("button", "").rfind("Consent", 0) == 0 &&
                records[i].value("button", "") != "ConsentLearnMoreButton")
                answeredAt = static_cast<int>(i);
            if (type != "analytics") continue;
            EXPECT_GT(static_cast<int>(i), answeredAt)
                << "an event left before the answer: " << records[i].dump();
            sent.push_back(records[i].value("id", records[i].value("action", "")));
        }
        ASSERT_GE(answeredAt, 0) << "the question was not asked";
        if (answer == "reject") {
            EXPECT_TRUE(sent.empty()) << sent.size() << " events after REJECT ALL";
            EXPECT_FALSE(std::filesystem::exists(data / "analytics_events.jsonl"));
            continue;
        }
        ASSERT_GE(sent.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 4),
                  (std::vector<std::string>{"Start_Game", "Win_Game", "Win_Game:Tutorial", "Start_Game"}));
        std::ifstream written(data / "analytics_events.jsonl");
        std::size_t lines = 0;
        for (std::string line; std::getline(written, line);)
            ++lines;
        EXPECT_EQ(lines, sent.size());
    }
}

// A career of the simulator is the same games as the game itself run with the career's seed on
// a fresh data folder: their turns (a turn lasts through its combo moves) and pairs must agree.
TEST_F(PairsiegeBinary, GameSummariesAndTheSimulatorCountTheSameTurns) {
    const std::uint64_t seed = 5;
    // The game is given the seed already derived for career 0, while the simulator below gets the
    // plain seed 5 and derives it by itself. Passing the same number to both would play different
    // games.
    const Outcome games = Run({"--headless", "--seed", std::to_string(Simulator::CareerSeed(seed, 0)),
                               "--human-bot", "tier:Meduim", "--matches", "2", "--json", "--frames", "100000",
                               "--data-dir", (temp / "data").string()});
    ASSERT_EQ(games.exitCode, 0) << games.err;
    // Two matches at a career length of 2 make a single career, so the table covers just the two
    // games played above. The tier must be the same in both commands.
    const Outcome sim = Run({"sim", "--matches", "2", "--career-length", "2", "--jobs", "1", "--seed",
                             std::to_string(seed), "--human-bot", "tier:Meduim", "--json", "--no-progress"});
    ASSERT_EQ(sim.exitCode, 0) << sim.err;
    const nlohmann::json table = nlohmann::json::parse(sim.out);

    struct Sums {
        int games = 0, rounds = 0, turns = 0, humanTurns = 0, humanPairs = 0, computerPairs = 0;
    };
    // The tutorial is summed apart because the simulator's table has a row of its own for it.
    Sums tutorial, rest;
    std::istringstream lines(games.out);
    std::string line;
    while (std::getline(lines, line)) {
        const nlohmann::json g = nlohmann::json::parse(line);
        Sums& s = g["tutorial"].get<bool>() ? tutorial : rest;
        ++s.games;
        s.rounds += g["rounds"].get<int>();
        s.turns += g["turns"].get<int>();
        s.humanTurns += g["humanTurns"].get<int>();
        s.humanPairs += g["pairsFoundHuman"].get<int>();
        s.computerPairs += g["pairsFoundComputer"].get<int>();
    }
    // Both sums must hold exactly one game before any ratio is formed, which also keeps the
    // divisions by games away from zero.
    ASSERT_EQ(tutorial.games, 1) << games.out;
    ASSERT_EQ(rest.games, 1) << games.out;
    // Despite its name, the "all" row leaves the tutorial out: its number of games must equal that
    // of the rest, which is 1 and not 2.
    for (const auto& [row, s] : {std::pair{"tutorial", tutorial}, std::pair{"all", rest}}) {
        SCOPED_TRACE(row);
        const nlohmann::json& r = table[row];
        ASSERT_EQ(r["games"], s.games);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so an average rounded for
        // display in the JSON would fail.
        EXPECT_DOUBLE_EQ(r["roundsPerGame"].get<double>(), static_cast<double>(s.rounds) / s.games);
        // Pairs are divided by turns and not by moves, so a long combo can lift the value above 1.
        // The computer's turns are what remains after the human's: with 10 turns, 6 of them human,
        // 4 computer pairs give 4 / 4 = 1.
        EXPECT_DOUBLE_EQ(r["pairsPerTurn"].get<double>(),
                         static_cast<double>(s.humanPairs + s.computerPairs) / s.turns);
        EXPECT_DOUBLE_EQ(r["humanPairsPerTurn"].get<double>(),
                         static_cast<double>(s.humanPairs) / s.humanTurns);
        EXPECT_DOUBLE_EQ(r["computerPairsPerTurn"].get<double>(),
                         static_cast<double>(s.computerPairs) / (s.turns - s.humanTurns));
    }
}

// A data folder that takes no files (here one of the system's, refused even to root): the run
// plays on, says once that progress is not being saved, and its summaries show no totals.
TEST_F(PairsiegeBinary, AnUnwritableDataFolderIsSaidOnceAndTheSummariesShowNoStoredTotals) {
    const Outcome result = Run({"--headless", "--seed", "3", "--human-bot", "perfect", "--matches", "2",
                                "--data-dir", "/proc/self"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::size_t said = 0;
    for (std::size_t at = result.err.find("progress is not being saved"); at != std::string::npos;
         at = result.err.find("progress is not being saved", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << result.err;
    EXPECT_THAT(result.err, testing::Not(HasSubstr("cannot write"))) << "each failed save said again";
    EXPECT_THAT(result.err, testing::Not(HasSubstr("cannot open"))) << "each file refused said again";
    std::istringstream lines(result.out);
    std::string line;
    int games = 0;
    while (std::getline(lines, line)) {
        ++games;
        EXPECT_THAT(line, testing::MatchesRegex(
                              ".*ranked points [-+][0-9]+ \\(not saved\\), gold [-+][0-9]+ \\(not saved\\)"));
    }
    EXPECT_EQ(games, 2) << result.out;

    const Outcome json = Run({"--headless", "--seed", "3", "--human-bot", "perfect", "--matches", "1",
                              "--json", "--data-dir", "/proc/self"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json game = nlohmann::json::parse(json.out);
    EXPECT_EQ(game["saved"], false);
    EXPECT_TRUE(game["goldTotal"].is_null());
    EXPECT_TRUE(game["rankedPointsTotal"].is_null());
}

TEST_F(PairsiegeBinary, SecondsCountGameTimeInFramesOfTheContentsRate) {
    const auto content = ContentCopy();
    // The rate is halved in the content alone; nothing on the command line tells the program about
    // it.
    Replace(content / "game.json", "\"targetFrameRate\": 60", "\"targetFrameRate\": 30");
    const auto trace = temp / "t.jsonl";
    const Outcome result = Run({"--headless", "--seconds", "2.5", "--content", content.string(), "--trace",
                                trace.string(), "--data-dir", (temp / "data").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto records = TraceRecords(trace);
    const nlohmann::json* end = Find(records, "run_end");
    ASSERT_NE(end, nullptr);
    // 2.5 seconds at 30 frames a second are 75 frames. A rate fixed at 60 would give 150.
    EXPECT_EQ(end->value("frames", 0), 75);
}

TEST_F(PairsiegeBinary, AContentErrorStopsTheStartWithOneLine) {
    const auto content = ContentCopy();
    // An easing name that does not exist, in a file that is still valid JSON, so the error comes
    // from checking the value and not from parsing.
    Replace(content / "game.json", "\"OutQuad\"", "\"OutQuadd\"");
    const Outcome result = Run({"--headless", "--frames", "5", "--content", content.string(), "--data-dir",
                                (temp / "data").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err,
                testing::StartsWith("content error: game.json /defaultEase: expected one of Linear, "));
    // Only the start and the end of the message are fixed. The list of names in between may grow
    // without breaking the test.
    EXPECT_THAT(result.err, testing::EndsWith(", got \"OutQuadd\"\n"));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// A name saved by another system (or a damaged store) need not be UTF-8: every JSON the game
// writes replaces the bad bytes, and the run goes on.
TEST_F(PairsiegeBinary, ANameThatIsNotUtf8IsWrittenReplacedInEveryJson) {
    const auto data = temp / "data";
    const auto trace = temp / "t.jsonl";
    std::filesystem::create_directories(data);
    PreferenceStore::Open(data / "prefs.sqlite3")->SetString("KEY_PlayerName", "Pl\xffyer");
    // Two games: the tutorial's events wait for the consent question, which comes after it.
    const Outcome result =
        Run({"--headless", "--seed", "9", "--human-bot", "perfect", "--matches", "2", "--json", "--frames",
             "400000", "--trace", trace.string(), "--data-dir", data.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string replaced = "Pl\xEF\xBF\xBDyer";

    const auto game = nlohmann::json::parse(result.out.substr(0, result.out.find('\n')), nullptr, false);
    ASSERT_FALSE(game.is_discarded()) << result.out;
    EXPECT_EQ(game.value("winner", ""), replaced); // the tutorial, won by the bot

    bool named = false;
    for (const auto& record : TraceRecords(trace))
        named = named || record.dump().find(replaced) != std::string::npos;
    EXPECT_TRUE(named) << "the trace should show the name";

    const auto events = TempFolder::ReadBytes(data / "analytics_events.jsonl");
    std::istringstream lines(events);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_GT(count, 0);
}

TEST_F(PairsiegeBinary, SigtermStopsAtTheEndOfAFrameAndSaves) {
    const auto trace = temp / "t.jsonl";
    // Neither a frame nor a time limit is given, so the signal is what ends this run.
    ChildProcess child({"--headless", "--trace", trace.string(), "--data-dir", (temp / "data").string()});
    // The signal waits until the program reports its headless run. Sent earlier, it could arrive
    // before the program handles it, and SIGTERM's default action would kill the process with no
    // saving and no exit code 0.
    ASSERT_TRUE(child.WaitForError("headless run")) << child.Err();
    child.Signal(SIGTERM);
    ASSERT_EQ(child.Finish(), 0) << child.Err();
    EXPECT_THAT(child.Err(), HasSubstr("stopped by a signal"));
    const auto records = TraceRecords(trace);
    ASSERT_FALSE(records.empty());
    // A run_end as the last record shows that the trace was closed in order and not cut off, and a
    // count of at least 1 that the loop had really begun.
    EXPECT_EQ(records.back().value("type", ""), "run_end");
    EXPECT_GE(records.back().value("frames", 0), 1);
}

TEST_F(PairsiegeBinary, CommandLineMistakesAndHelp) {
    Outcome result = Run({"--headless", "--log-level", "nonsense"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.err, HasSubstr("--log-level: nonsense not in {debug,info,warning,error,off}"));

    result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option :
         {"--help", "--data-dir", "--content", "--seed", "--headless", "--frames", "--seconds", "--trace",
          "--log-level", "--screenshot", "--bot-consent", "check-content"})
        EXPECT_THAT(result.out, HasSubstr(option));

    result = Run({"check-content", "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.out, HasSubstr("Usage: pairsiege check-content [OPTIONS] [PATH]"));

    // A screenshot is a picture of the window: there is none headless.
    result = Run({"--headless", "--screenshot", "never.png"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.err, HasSubstr("--screenshot"));
}

} // namespace
} // namespace ps
