/*
 * Adds up finished games into one row per computer tier plus a separate tutorial row, and prints
 * the sums as text, JSON or CSV. Rows hold only totals; rates and averages are worked out when
 * asked for, which is what lets the tables of separate careers be merged by plain addition. Stalls
 * are kept as a list outside the rows, so they count as games played but do not touch win rates or
 * averages. The three writers read the same rows and differ in how they show an empty one and in
 * what they leave out.
 */
#include "app/sim/SimTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>

namespace ps {
namespace {

// Output order of the tiers. Rows are stored by the enum's numeric value, so these four must keep
// values below TierCount to be found.
constexpr std::array<typeIA, SimTable::TierCount> Tiers{typeIA::Beginner, typeIA::Meduim, typeIA::Strong,
                                                        typeIA::Ostrel};

std::string_view KindName(std::size_t kind) {
    return EnumName(static_cast<typeTiles>(kind));
}

// An empty total gives 0 instead of a division by zero. Callers that must tell "no data" from a
// real 0 check the game count themselves.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

nlohmann::json RowJson(const SimTable::Row& row) {
    nlohmann::json pairs = nlohmann::json::object();
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairs[std::string(KindName(k))] = row.pairsByKind[k];
    // Without games the rates become null, not 0, so a reader cannot take a tier nobody met for
    // one the human side lost each time. Counts stay numbers. The test is on games only: a row
    // with games but no computer turns still gives 0 for computerPairsPerTurn.
    const bool any = row.games > 0;
    const WilsonInterval interval = row.WinInterval();
    auto value = [any](double v) { return any ? nlohmann::json(v) : nlohmann::json(nullptr); };
    // nlohmann::json builds an object from this list because each element is a pair starting with
    // a string. An element of another shape would turn the whole result into an array.
    return {{"games", row.games},
            {"humanWins", row.humanWins},
            {"winRate", value(row.WinRate())},
            {"winRateLow", value(interval.low)},
            {"winRateHigh", value(interval.high)},
            {"roundsPerGame", value(row.PerGame(static_cast<double>(row.rounds)))},
            {"gameSecondsPerGame", value(row.PerGame(row.gameSeconds))},
            {"pairsPerTurn", value(row.PairsPerTurn())},
            {"humanPairsPerTurn", value(row.HumanPairsPerTurn())},
            {"computerPairsPerTurn", value(row.ComputerPairsPerTurn())},
            {"pairsPerMove", value(row.PairsPerMove())},
            {"rankedPointsPerGame", value(row.PerGame(static_cast<double>(row.rankedPoints)))},
            {"goldPerGame", value(row.PerGame(static_cast<double>(row.gold)))},
            {"pairsByKind", std::move(pairs)}};
}

std::string Percent(double fraction) {
    return fmt::format("{:.1f}", fraction * 100);
}

} // namespace

void SimTable::Row::Add(const SimMatch& match) {
    ++games;
    if (match.humanWon) ++humanWins;
    rounds += match.rounds;
    gameSeconds += match.gameSeconds;
    turns += match.turns;
    humanTurns += match.humanTurns;
    moves += match.moves;
    humanMoves += match.humanMoves;
    humanPairs += match.humanPairs;
    computerPairs += match.computerPairs;
    rankedPoints += match.rankedPoints;
    gold += match.gold;
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairsByKind[k] += match.pairsByKind[k];
}

// Must add the same fields as Add; a field added to Row but forgotten here would be right for one
// career and lost in the merged table.
void SimTable::Row::Merge(const Row& other) {
    games += other.games;
    humanWins += other.humanWins;
    rounds += other.rounds;
    gameSeconds += other.gameSeconds;
    turns += other.turns;
    humanTurns += other.humanTurns;
    moves += other.moves;
    humanMoves += other.humanMoves;
    humanPairs += other.humanPairs;
    computerPairs += other.computerPairs;
    rankedPoints += other.rankedPoints;
    gold += other.gold;
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairsByKind[k] += other.pairsByKind[k];
}

double SimTable::Row::WinRate() const {
    return Ratio(static_cast<double>(humanWins), static_cast<double>(games));
}

double SimTable::Row::PerGame(double total) const {
    return Ratio(total, static_cast<double>(games));
}

// Can exceed 1, since a found pair gives the side another move in the same turn. With 10 pairs in
// 20 turns and 25 moves this is 0.5, while PairsPerMove gives 0.4.
double SimTable::Row::PairsPerTurn() const {
    return Ratio(static_cast<double>(humanPairs + computerPairs), static_cast<double>(turns));
}

double SimTable::Row::PairsPerMove() const {
    return Ratio(static_cast<double>(humanPairs + computerPairs), static_cast<double>(moves));
}

double SimTable::Row::HumanPairsPerTurn() const {
    return Ratio(static_cast<double>(humanPairs), static_cast<double>(humanTurns));
}

// The computer's turns are not stored; they are what is left of all turns after the human side's:
// 20 turns with 11 human ones leave 9.
double SimTable::Row::ComputerPairsPerTurn() const {
    return Ratio(static_cast<double>(computerPairs), static_cast<double>(turns - humanTurns));
}

// Either sign of a tutorial, the flag or the tier, sends the match to its own row, so it stays out
// of the tier rates and the "all" row.
void SimTable::Add(const SimMatch& match) {
    if (match.tutorial || match.tier == typeIA::Tutorial) {
        tutorial.Add(match);
        return;
    }
    const auto index = static_cast<std::size_t>(match.tier);
    // A tier value without a row is left out of the counts altogether.
    if (index < TierCount) tiers[index].Add(match);
}

void SimTable::AddStall(Stall stall) {
    stalls.push_back(std::move(stall));
}

// Order matters for more than the stall list: floating-point addition rounds, so summing
// gameSeconds in another order could change its last digits.
void SimTable::Merge(const SimTable& other) {
    for (std::size_t t = 0; t < TierCount; ++t)
        tiers[t].Merge(other.tiers[t]);
    tutorial.Merge(other.tutorial);
    stalls.insert(stalls.end(), other.stalls.begin(), other.stalls.end());
}

const SimTable::Row& SimTable::Tier(typeIA tier) const {
    // One shared empty row lets the function return a reference even for a tier without a row,
    // such as the tutorial's.
    static const Row none;
    const auto index = static_cast<std::size_t>(tier);
    return index < TierCount ? tiers[index] : none;
}

SimTable::Row SimTable::All() const {
    Row all;
    for (const Row& row : tiers)
        all.Merge(row);
    return all;
}

// The three parts do not overlap: a stalled game is added through AddStall and not through Add.
// With 245 tier games, 3 tutorials and 2 stalls the result is 250.
std::uint64_t SimTable::GamesPlayed() const {
    return All().games + tutorial.games + stalls.size();
}

std::string SimTable::Text(const Setup& setup) const {
    std::string text = fmt::format(
        "{} games, seed {}, human side \"{}\", computer {}\n", GamesPlayed(), setup.seed, setup.humanBot,
        setup.tier.empty() ? std::string("tier from each career's record") : "held at " + setup.tier);
    text +=
        fmt::format("{} careers of up to {} games each, a data folder each; the tutorial excluded below\n\n",
                    setup.careers, setup.careerLength);

    // The two heading lines and the row format in the lambda below repeat the same column widths;
    // change them together or the columns drift apart.
    text += fmt::format("{:<9} {:>6} {:>6} {:>7} {:>15} {:>7} {:>8} {:>7} {:>6} {:>6} {:>7} {:>6}\n", "tier",
                        "games", "wins", "win %", "95 % interval", "rounds", "game s", "pairs/", "human",
                        "cpu", "points", "gold");
    text += fmt::format("{:<9} {:>6} {:>6} {:>7} {:>15} {:>7} {:>8} {:>7} {:>6} {:>6} {:>7} {:>6}\n", "", "",
                        "", "", "", "/game", "/game", "turn", "/turn", "/turn", "/game", "/game");
    auto line = [&text](std::string_view name, const Row& row) {
        // A row without games shows its name and 0 only, so no made-up rates appear.
        if (row.games == 0) {
            text += fmt::format("{:<9} {:>6}\n", name, 0);
            return;
        }
        const WilsonInterval interval = row.WinInterval();
        // Ranked points carry an explicit sign because the average change per game can be a loss.
        // The interval is formatted to one string first so that it can be aligned as a single
        // column; at its widest, "100.0 - 100.0", it takes 13 of the 15 places.
        text += fmt::format("{:<9} {:>6} {:>6} {:>7} {:>15} {:>7.2f} {:>8.1f} {:>7.3f} {:>6.3f} {:>6.3f} "
                            "{:>+7.1f} {:>6.1f}\n",
                            name, row.games, row.humanWins, Percent(row.WinRate()),
                            fmt::format("{} - {}", Percent(interval.low), Percent(interval.high)),
                            row.PerGame(static_cast<double>(row.rounds)), row.PerGame(row.gameSeconds),
                            row.PairsPerTurn(), row.HumanPairsPerTurn(), row.ComputerPairsPerTurn(),
                            row.PerGame(static_cast<double>(row.rankedPoints)),
                            row.PerGame(static_cast<double>(row.gold)));
    };
    for (typeIA tier : Tiers)
        line(EnumName(tier), Tier(tier));
    // Merged once and kept, as the kind table below reads it again for each line.
    const Row all = All();
    line("all", all);
    text += "\n";
    line("tutorial", tutorial);

    text += fmt::format("\npairs found per kind, both sides (tutorial excluded)\n{:<9}", "kind");
    for (typeIA tier : Tiers)
        text += fmt::format(" {:>9}", EnumName(tier));
    text += fmt::format(" {:>9} {:>9}\n", "all", "per game");
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k) {
        text += fmt::format("{:<9}", KindName(k));
        for (typeIA tier : Tiers)
            text += fmt::format(" {:>9}", Tier(tier).pairsByKind[k]);
        // The last column divides by all tier games, including those in which this kind was not
        // found: 30 pairs over 120 games print as 0.25.
        text += fmt::format(" {:>9} {:>9.2f}\n", all.pairsByKind[k],
                            all.PerGame(static_cast<double>(all.pairsByKind[k])));
    }

    text += fmt::format("\nstalls (no result within {:g} s of game time): {}\n", setup.stallSeconds,
                        stalls.size());
    // The colon is written only when there is a place to show after it.
    for (const Stall& stall : stalls)
        text += fmt::format("  career {} game {}{}{}\n", stall.career, stall.game,
                            stall.where.empty() ? "" : ": ", stall.where);
    return text;
}

nlohmann::json SimTable::Json(const Setup& setup) const {
    nlohmann::json tierRows = nlohmann::json::array();
    for (typeIA tier : Tiers) {
        nlohmann::json row = RowJson(Tier(tier));
        // Only the entries of "tiers" carry this key; the "all" and "tutorial" rows are told apart
        // by their own keys in the outer object.
        row["tier"] = EnumName(tier);
        tierRows.push_back(std::move(row));
    }
    nlohmann::json stallList = nlohmann::json::array();
    for (const Stall& stall : stalls)
        stallList.push_back({{"career", stall.career}, {"game", stall.game}, {"where", stall.where}});
    // A tier that is not held is written as null, not as an empty string. "stalls" is the length
    // of "stallList", so the count can be read without walking the list.
    return {{"games", GamesPlayed()},
            {"seed", setup.seed},
            {"humanBot", setup.humanBot},
            {"tier", setup.tier.empty() ? nlohmann::json(nullptr) : nlohmann::json(setup.tier)},
            {"careers", setup.careers},
            {"careerLength", setup.careerLength},
            {"stallSeconds", setup.stallSeconds},
            {"tiers", std::move(tierRows)},
            {"all", RowJson(All())},
            {"tutorial", RowJson(tutorial)},
            {"stalls", stalls.size()},
            {"stallList", std::move(stallList)}};
}

// Holds the four tiers and "all"; the tutorial row, the stalls and the setup are not part of it.
// Rates are fractions here, so 0.5 is written as 0.500000 where Text prints 50.0.
std::string SimTable::Csv() const {
    // The names must stay in the order in which the lambda below writes its values, with the kinds
    // last.
    std::string text = "tier,games,human_wins,win_rate,win_rate_low,win_rate_high,rounds_per_game,"
                       "game_seconds_per_game,pairs_per_turn,human_pairs_per_turn,computer_pairs_per_turn,"
                       "pairs_per_move,ranked_points_per_game,gold_per_game";
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        text += fmt::format(",pairs_{}", KindName(k));
    text += "\n";
    auto line = [&text](std::string_view name, const Row& row) {
        const WilsonInterval interval = row.WinInterval();
        text += fmt::format("{},{},{}", name, row.games, row.humanWins);
        if (row.games == 0) {
            // One comma for each of the 11 columns from win_rate to gold_per_game, left empty, so
            // the kind counts still fall under their own headings. A new average column needs one
            // more here.
            text += ",,,,,,,,,,,";
        } else {
            text +=
                fmt::format(",{:.6f},{:.6f},{:.6f},{:.4f},{:.3f},{:.4f},{:.4f},{:.4f},{:.4f},{:.3f},{:.3f}",
                            row.WinRate(), interval.low, interval.high,
                            row.PerGame(static_cast<double>(row.rounds)), row.PerGame(row.gameSeconds),
                            row.PairsPerTurn(), row.HumanPairsPerTurn(), row.ComputerPairsPerTurn(),
                            row.PairsPerMove(), row.PerGame(static_cast<double>(row.rankedPoints)),
                            row.PerGame(static_cast<double>(row.gold)));
        }
        // Written for empty rows too, as zeros: these are counts, and 0 is true for them.
        for (std::int64_t count : row.pairsByKind)
            text += fmt::format(",{}", count);
        text += "\n";
    };
    for (typeIA tier : Tiers)
        line(EnumName(tier), Tier(tier));
    line("all", All());
    return text;
}

} // namespace ps
