/*
 * Formats finished games from the match recorder as lines of text or JSON and writes them to a C
 * stream it does not close. PrintUpTo remembers how many games it has printed, so a driver's stop
 * test can call it over and over and each game still comes out once. Line and Json work only from
 * the facts and the number passed in.
 */
#include "app/GameReport.h"

#include "app/MatchRecorder.h"
#include "platform/store/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace ps {
namespace {

// "+12 (52)": the change and, when known, the total after it; a run that saves nothing has no
// total to show, only the change it made for the time it ran.
std::string Change(int change, int total, bool saved) {
    // The sign is always written: 12 gives "+12", 0 gives "+0" and -5 gives "-5".
    std::string text = fmt::format("{:+d}", change);
    if (!saved)
        text += " (not saved)";
    else if (total >= 0)
        text += fmt::format(" ({})", total);
    return text;
}

// A default-made json value is null, so a reader of the output can tell an unknown or unsaved
// total from a real 0.
nlohmann::json TotalOrNull(int total, bool saved) {
    return saved && total >= 0 ? nlohmann::json(total) : nlohmann::json();
}

} // namespace

GameReport::GameReport(std::FILE* out, Format format) : out(out), format(format) {}

void GameReport::PrintUpTo(const MatchRecorder& recorder, std::size_t count) {
    // A count beyond the recorded games is cut back: 5 asked for with 3 recorded prints up to the
    // third.
    const std::size_t last = std::min(count, recorder.Finished().size());
    for (; printed < last; ++printed) {
        const MatchFacts& facts = recorder.Finished()[printed];
        // The ps:: prefix is needed: inside this class plain Json means the method below, not the
        // store's Json.
        const std::string text =
            format == Format::Json ? ps::Json::Dump(Json(facts, printed + 1)) : Line(facts, printed + 1);
        std::fprintf(out, "%s\n", text.c_str());
    }
    // Flushed at each call, so a reader on a pipe sees a game's line without waiting for the
    // buffer to fill.
    std::fflush(out);
}

std::string GameReport::Line(const MatchFacts& m, std::size_t number) {
    return fmt::format("game {}: won by {} ({}){}, tier {}, {} round{}, {:.1f} s, ranked points {}, gold {}",
                       number, m.humanWon ? "you" : "the computer", m.winner, m.tutorial ? ", tutorial" : "",
                       m.computerTier, m.rounds, m.rounds == 1 ? "" : "s", m.gameSeconds,
                       Change(m.rankedPoints, m.storedRankedPoints, m.saved),
                       Change(m.gold, m.storedGold, m.saved));
}

nlohmann::json GameReport::Json(const MatchFacts& m, std::size_t number) {
    return {{"game", number},
            {"winner", m.winner},
            {"humanWon", m.humanWon},
            {"tutorial", m.tutorial},
            {"tier", m.computerTier},
            {"rounds", m.rounds},
            {"gameSeconds", m.gameSeconds},
            {"turns", m.turns},
            {"humanTurns", m.humanTurns},
            {"pairsFoundHuman", m.pairsFoundHuman},
            {"pairsFoundComputer", m.pairsFoundComputer},
            {"pairsMissed", m.pairsMissed},
            {"pairsFound", m.pairsFound},
            {"rankedPoints", m.rankedPoints},
            {"rankedPointsTotal", TotalOrNull(m.storedRankedPoints, m.saved)},
            {"gold", m.gold},
            {"goldTotal", TotalOrNull(m.storedGold, m.saved)},
            {"saved", m.saved}};
}

} // namespace ps
