/*
 * Plays one career's quota of games and gathers them in a table. Play runs sessions in a loop: the
 * recorder's callback adds each finished match and advances the shared count, while the driver's
 * stop condition watches that count and the time since the last result. A stall closes the session
 * and the next pass opens another on the same folder with a new seed. Other failures end the
 * career early and return the games counted so far with an error text.
 */
#include "app/sim/SimCareer.h"

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/MatchRecorder.h"
#include "app/RunOptions.h"
#include "app/bots/HumanBot.h"
#include "app/sim/TierHold.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameFailure.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

namespace ps {
namespace {

std::uint64_t Mix(std::uint64_t x) {
    // splitmix64's finaliser: nearby inputs give unrelated seeds.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Where a stalled game stood when the limit passed, for whoever looks into it.
std::string StallPlace() {
    const GameManager* game = GameManager::Instance;
    if (!game) return "no match controller in the scene";
    std::string where = fmt::format("state {}", EnumName(game->CurrentGameState));
    if (game->isTutorial)
        where += ", tutorial";
    else if (const Player* computer = game->opponents)
        where += fmt::format(", tier {}", EnumName(computer->IA_type));
    return where;
}

} // namespace

// The options are kept by reference, so the caller's object must outlive the career; the folder
// and held count are the career's own.
SimCareer::SimCareer(const SimOptions& options, std::filesystem::path folder,
                     std::optional<std::int32_t> heldCount)
    : options(options), folder(std::move(folder)), heldCount(heldCount) {}

std::uint64_t SimCareer::SessionSeed(std::uint64_t careerSeed, std::uint64_t session) {
    // The session number is mixed before the XOR because career seeds may be close together: with
    // a plain XOR, seed 4 in session 2 and seed 5 in session 3 would both give 6.
    return session == 0 ? careerSeed : Mix(careerSeed ^ Mix(session));
}

SimMatch SimCareer::FromFacts(const MatchFacts& facts, std::uint64_t career, std::uint64_t game) {
    SimMatch match;
    match.career = career;
    match.game = game;
    match.tutorial = facts.tutorial;
    match.humanWon = facts.humanWon;
    // A tier name that does not parse is counted as Beginner.
    match.tier = TypeIAFromName(facts.computerTier).value_or(typeIA::Beginner);
    match.rounds = facts.rounds;
    match.gameSeconds = facts.gameSeconds;
    match.turns = facts.turns;
    match.humanTurns = facts.humanTurns;
    match.moves = facts.moves;
    match.humanMoves = facts.humanMoves;
    match.humanPairs = facts.pairsFoundHuman;
    match.computerPairs = facts.pairsFoundComputer;
    // Kinds are matched by their enum name, so a name outside the first KindCount values adds
    // nothing.
    for (const auto& [kind, count] : facts.pairsFound)
        for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
            if (EnumName(static_cast<typeTiles>(k)) == kind) match.pairsByKind[k] += count;
    match.rankedPoints = facts.rankedPoints;
    match.gold = facts.gold;
    return match;
}

SimCareer::Result SimCareer::Play(const Plan& plan, const std::function<void()>& onGame) const {
    Log::SetConsoleEnabledForThisThread(false);
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is not an error here.
    if (ec) {
        result.error =
            fmt::format("career {}: cannot create {}: {}", plan.index, folder.string(), ec.message());
        return result;
    }
    if (heldCount) {
        // The first scene load reads the count before any unload could write it.
        const DataFolder data(folder);
        auto store = PreferenceStore::OpenIn(data);
        store->SetInt(IAManager::KEY_VictoryPalier, *heldCount);
        store->Save();
    }

    HumanBot::Settings bot;
    std::string policyError;
    if (!HumanBot::ParsePolicy(options.humanBot, bot, policyError)) {
        result.error = fmt::format("career {}: {}", plan.index, policyError);
        return result;
    }

    std::uint64_t played = 0;
    // A pass that ends without a stall either completes the quota or returns, so a new session
    // follows only a stall. With 10 games and a stall in the fourth, session 0 accounts for 4 and
    // session 1 plays the other 6.
    for (std::uint64_t session = 0; played < plan.games; ++session) {
        RunOptions run;
        run.dataDir = folder.string();
        run.content = options.content;
        run.seed = SessionSeed(plan.seed, session);
        run.headless = true;
        run.logLevel = options.logLevel;

        // Made before the session starts, so it sees the first scene's records.
        MatchRecorder recorder;
        GameSession game;
        if (!game.Start(run)) {
            result.error =
                fmt::format("career {}: the game did not start in {}", plan.index, folder.string());
            return result;
        }
        Engine& engine = game.GetEngine();
        engine.GetSystem<HumanBot>().Configure(bot);
        if (heldCount) engine.GetSystem<TierHold>().Hold(*heldCount);

        double lastResult = engine.GetTime().unscaledTime;
        recorder.onMatchEnd = [&](const MatchFacts& facts) {
            // Table entries number games from 0, so the count is read before it is advanced; the
            // failure text below adds 1.
            SimMatch match = FromFacts(facts, plan.index, played);
            result.table.Add(match);
            ++played;
            lastResult = engine.GetTime().unscaledTime;
            if (onGame) onGame();
        };

        // Unscaled time: a game stuck at a time scale of 0 is a stall too.
        bool stalled = false;
        HeadlessDriver driver(engine, game.Settings().targetFrameRate);
        HeadlessDriver::Result outcome;
        try {
            outcome = driver.Run({}, [&] {
                // The quota is tested first, so a career that has just finished is never marked as
                // stalled. With a limit of 600 and the last result at 100, the stall comes once
                // the clock is past 700.
                if (played >= plan.games) return true;
                if (engine.GetTime().unscaledTime - lastResult > options.stallSeconds) stalled = true;
                return stalled;
            });
        } catch (const FrameFailure& failure) {
            // The career ends here; the other careers and the table go on, the command fails.
            result.error = fmt::format("career {}, game {}: {}", plan.index, played + 1, failure.what());
            return result;
        }
        if (stalled) {
            // StallPlace reads the live match controller, so it has to run before the session is
            // finished. The stall uses up one game of the quota, which keeps a career that stalls
            // every time from looping forever.
            result.table.AddStall({plan.index, played, StallPlace()});
            ++played;
            if (onGame) onGame();
        }
        // The callback refers to locals of this pass; detaching it first means nothing during
        // Finish can add a match or advance the count.
        recorder.onMatchEnd = nullptr;
        game.Finish(outcome.frames, outcome.gameSeconds);
        // The driver stopped by itself, with neither the quota reached nor the limit passed.
        if (!stalled && played < plan.games) {
            result.error =
                fmt::format("career {}: the game quit after {} of {} games", plan.index, played, plan.games);
            return result;
        }
    }
    return result;
}

} // namespace ps
