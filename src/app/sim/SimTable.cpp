/*
 * Gathers finished games into rows of sums, one row per computer tier and one for the tutorial,
 * and turns the sums into rates only when a report asks. Add files a match under its row and also
 * keeps it whole, because the long run is a second table that After rebuilds from the kept
 * matches. Merge joins tables built apart. Text, Json and Csv read the same Row methods, so a rate
 * means the same in each format; they differ in how they show a row without games.
 */
#include "app/sim/SimTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string_view>

namespace ps {
namespace {

// Order of the tier rows in all three outputs. Add and Tier index by the enum's own value instead,
// so reordering this list changes the reports but not the counting.
constexpr std::array<typeIA, SimTable::TierCount> Tiers{typeIA::Beginner, typeIA::Meduim, typeIA::Strong,
                                                        typeIA::Ostrel};

std::string_view KindName(std::size_t kind) {
    return EnumName(static_cast<typeTiles>(kind));
}

// An empty denominator gives 0 rather than NaN, so a caller that must tell missing data from a
// true zero has to look at the games count itself.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t middle = values.size() / 2;
    // A partial sort is enough: the element at middle lands where a full sort would put it, with
    // nothing larger before it. For {4, 1, 3, 2} middle is 2 and upper becomes 3.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    // For an even count the lower middle value is the largest of the front part, which nth_element
    // leaves unsorted. In the example that part holds 1 and 2, so lower is 2 and the result 2.5.
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

// Counts are written as they are, while averages and rates become null for a row without games, so
// a reader can't take an unplayed tier for one the human side always lost.
nlohmann::json RowJson(const SimTable::Row& row) {
    nlohmann::json pairs = nlohmann::json::object();
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairs[std::string(KindName(k))] = row.pairsByKind[k];
    const bool any = row.games > 0;
    const WilsonInterval interval = row.WinInterval();
    auto value = [any](double v) { return any ? nlohmann::json(v) : nlohmann::json(nullptr); };
    return {{"games", row.games},
            {"humanWins", row.humanWins},
            {"winRate", value(row.WinRate())},
            {"winRateLow", value(interval.low)},
            {"winRateHigh", value(interval.high)},
            {"roundsPerGame", value(row.PerGame(static_cast<double>(row.rounds)))},
            {"gameSecondsPerGame", value(row.PerGame(row.gameSeconds))},
            {"medianGameSeconds", value(row.MedianGameSeconds())},
            {"shutOuts", row.shutOuts},
            {"shutOutRate", value(row.ShutOutRate())},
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

// The widths must stay equal to those of the two heading lines in TierRows, or the columns drift
// apart. A row without games stops after its 0, so no zero rates are printed as if they were
// results.
std::string TierLine(std::string_view name, const SimTable::Row& row) {
    if (row.games == 0) return fmt::format("{:<9} {:>6}\n", name, 0);
    const WilsonInterval interval = row.WinInterval();
    return fmt::format(
        "{:<9} {:>6} {:>6} {:>7} {:>15} {:>7.2f} {:>8.1f} {:>8.1f} {:>7.3f} {:>6.3f} {:>6.3f} {:>5} "
        "{:>+7.1f} {:>6.1f}\n",
        name, row.games, row.humanWins, Percent(row.WinRate()),
        fmt::format("{} - {}", Percent(interval.low), Percent(interval.high)),
        row.PerGame(static_cast<double>(row.rounds)), row.PerGame(row.gameSeconds), row.MedianGameSeconds(),
        row.PairsPerTurn(), row.HumanPairsPerTurn(), row.ComputerPairsPerTurn(), row.shutOuts,
        row.PerGame(static_cast<double>(row.rankedPoints)), row.PerGame(static_cast<double>(row.gold)));
}

} // namespace

// Each sum here has its counterpart in Merge; a field added to one and not the other would be lost
// when careers are joined or when All sums the tiers.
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
    if (match.ShutOut()) ++shutOuts;
    gameSecondsOfEach.push_back(match.gameSeconds);
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairsByKind[k] += match.pairsByKind[k];
}

// Adds sums and joins the lists of game seconds, never averages, so each game weighs the same in
// the merged rates. A row with 1 win in 1 game and one with 1 win in 3 merge to 2 of 4, or 0.5,
// where averaging the two rates would give 0.67.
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
    shutOuts += other.shutOuts;
    gameSecondsOfEach.insert(gameSecondsOfEach.end(), other.gameSecondsOfEach.begin(),
                             other.gameSecondsOfEach.end());
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        pairsByKind[k] += other.pairsByKind[k];
}

double SimTable::Row::WinRate() const {
    return Ratio(static_cast<double>(humanWins), static_cast<double>(games));
}

double SimTable::Row::PerGame(double total) const {
    return Ratio(total, static_cast<double>(games));
}

// Can exceed 1, since a pair gives the side another move within its turn: 6 pairs over 4 turns
// make 1.5.
double SimTable::Row::PairsPerTurn() const {
    return Ratio(static_cast<double>(humanPairs + computerPairs), static_cast<double>(turns));
}

double SimTable::Row::PairsPerMove() const {
    return Ratio(static_cast<double>(humanPairs + computerPairs), static_cast<double>(moves));
}

double SimTable::Row::HumanPairsPerTurn() const {
    return Ratio(static_cast<double>(humanPairs), static_cast<double>(humanTurns));
}

// The computer's turns aren't stored; they are what remains of turns after the human side's, so
// turns must count both sides.
double SimTable::Row::ComputerPairsPerTurn() const {
    return Ratio(static_cast<double>(computerPairs), static_cast<double>(turns - humanTurns));
}

double SimTable::Row::MedianGameSeconds() const {
    return Median(gameSecondsOfEach);
}

double SimTable::Row::ShutOutRate() const {
    return Ratio(static_cast<double>(shutOuts), static_cast<double>(games));
}

// The match is stored before it is sorted into a row, so the kept list holds tutorial games too
// and whoever reads it has to separate them again.
void SimTable::Add(const SimMatch& match) {
    matches.push_back(match);
    // Either mark keeps a game out of the tier rows. CareerWinRates repeats this test, and the two
    // must agree, or the spread would cover other games than the rows.
    if (match.tutorial || match.tier == typeIA::Tutorial) {
        tutorial.Add(match);
        return;
    }
    const auto index = static_cast<std::size_t>(match.tier);
    if (index < TierCount) tiers[index].Add(match);
}

void SimTable::AddStall(Stall stall) {
    stalls.push_back(std::move(stall));
}

// Order matters beyond the lists: gameSeconds is a floating-point sum, and adding the same parts
// in another order can round differently.
void SimTable::Merge(const SimTable& other) {
    for (std::size_t t = 0; t < TierCount; ++t)
        tiers[t].Merge(other.tiers[t]);
    tutorial.Merge(other.tutorial);
    stalls.insert(stalls.end(), other.stalls.begin(), other.stalls.end());
    matches.insert(matches.end(), other.matches.begin(), other.matches.end());
}

// Games are numbered from 0, so with 20 the games 0 to 19 of each career drop out and a career of
// 25 leaves five. Passing them through Add sorts them by the usual rules.
SimTable SimTable::After(std::uint64_t games) const {
    SimTable later;
    for (const SimMatch& match : matches)
        if (match.game >= games) later.Add(match);
    return later;
}

// Wins and games are tallied per career first and then turned into rates, so each career weighs
// the same however many games it has.
SimTable::CareerSpread SimTable::CareerWinRates() const {
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> byCareer; // wins, games
    for (const SimMatch& match : matches) {
        if (match.tutorial || match.tier == typeIA::Tutorial) continue;
        // An unseen career starts at 0 wins and 0 games. Its count goes up at once, so the
        // division below never meets a career with 0 games.
        auto& [wins, played] = byCareer[match.career];
        ++played;
        if (match.humanWon) ++wins;
    }
    CareerSpread spread;
    if (byCareer.empty()) return spread;
    std::vector<double> rates;
    rates.reserve(byCareer.size());
    for (const auto& [career, record] : byCareer)
        rates.push_back(static_cast<double>(record.first) / static_cast<double>(record.second));
    spread.careers = rates.size();
    spread.lowest = *std::min_element(rates.begin(), rates.end());
    spread.highest = *std::max_element(rates.begin(), rates.end());
    // Must come after the lowest and highest, since it moves rates away.
    spread.median = Median(std::move(rates));
    return spread;
}

const SimTable::Row& SimTable::Tier(typeIA tier) const {
    // Static because the function returns a reference: the empty row has to outlive the call.
    static const Row none;
    const auto index = static_cast<std::size_t>(tier);
    return index < TierCount ? tiers[index] : none;
}

// Builds a new row on each call and copies the seconds of each game with it, so a loop should hold
// on to one result, as Text does for its table of kinds.
SimTable::Row SimTable::All() const {
    Row all;
    for (const Row& row : tiers)
        all.Merge(row);
    return all;
}

// A stalled game is counted through the stall list, so adding it as a match as well would count it
// twice.
std::uint64_t SimTable::GamesPlayed() const {
    return All().games + tutorial.games + stalls.size();
}

namespace {

// The per-tier rows as text: a header, the four tiers and their sum.
void TierRows(std::string& text, const SimTable& table) {
    text +=
        fmt::format("{:<9} {:>6} {:>6} {:>7} {:>15} {:>7} {:>8} {:>8} {:>7} {:>6} {:>6} {:>5} {:>7} {:>6}\n",
                    "tier", "games", "wins", "win %", "95 % interval", "rounds", "game s", "game s", "pairs/",
                    "human", "cpu", "shut", "points", "gold");
    text += fmt::format(
        "{:<9} {:>6} {:>6} {:>7} {:>15} {:>7} {:>8} {:>8} {:>7} {:>6} {:>6} {:>5} {:>7} {:>6}\n", "", "", "",
        "", "", "/game", "/game", "median", "turn", "/turn", "/turn", "outs", "/game", "/game");
    for (typeIA tier : Tiers)
        text += TierLine(EnumName(tier), table.Tier(tier));
    text += TierLine("all", table.All());
}

std::string ShutOutLine(const SimTable::Row& row) {
    return fmt::format("{} of {} games ({}%)", row.shutOuts, row.games, Percent(row.ShutOutRate()));
}

// Each tier gets an entry even without games, so the array's length and order stay fixed.
nlohmann::json TierRowsJson(const SimTable& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (typeIA tier : Tiers) {
        nlohmann::json row = RowJson(table.Tier(tier));
        row["tier"] = EnumName(tier);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::string SimTable::Text(const Setup& setup) const {
    std::string text = fmt::format(
        "{} games, seed {}, human side \"{}\", computer {}\n", GamesPlayed(), setup.seed, setup.humanBot,
        setup.tier.empty() ? std::string("tier from each career's record") : "held at " + setup.tier);
    text +=
        fmt::format("{} careers of up to {} games each, a data folder each; the tutorial excluded below\n\n",
                    setup.careers, setup.careerLength);
    TierRows(text, *this);
    text += "\n";
    text += TierLine("tutorial", tutorial);
    text += fmt::format("\nshut-outs (the losing side never found a pair): {}; tutorial {}\n",
                        ShutOutLine(All()), ShutOutLine(tutorial));

    const SimTable later = After(setup.afterGames);
    text += fmt::format("\nthe long run: each career's games after its first {}\n", setup.afterGames);
    TierRows(text, later);
    const CareerSpread spread = later.CareerWinRates();
    // The line is left out when no career got past its first games, as the spread would then hold
    // only zeros.
    if (spread.careers > 0)
        text += fmt::format("careers' own win rates there: {} careers, lowest {}%, median {}%, highest {}%\n",
                            spread.careers, Percent(spread.lowest), Percent(spread.median),
                            Percent(spread.highest));

    const Row all = All();
    text += fmt::format("\npairs found per kind, both sides (tutorial excluded)\n{:<9}", "kind");
    for (typeIA tier : Tiers)
        text += fmt::format(" {:>9}", EnumName(tier));
    text += fmt::format(" {:>9} {:>9}\n", "all", "per game");
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k) {
        text += fmt::format("{:<9}", KindName(k));
        for (typeIA tier : Tiers)
            text += fmt::format(" {:>9}", Tier(tier).pairsByKind[k]);
        // Both all and the divisor leave out the tutorial, so the average covers the same games as
        // the tier columns.
        text += fmt::format(" {:>9} {:>9.2f}\n", all.pairsByKind[k],
                            all.PerGame(static_cast<double>(all.pairsByKind[k])));
    }

    text += fmt::format("\nstalls (no result within {:g} s of game time): {}\n", setup.stallSeconds,
                        stalls.size());
    for (const Stall& stall : stalls)
        text += fmt::format("  career {} game {}{}{}\n", stall.career, stall.game,
                            stall.where.empty() ? "" : ": ", stall.where);
    return text;
}

nlohmann::json SimTable::Json(const Setup& setup) const {
    nlohmann::json stallList = nlohmann::json::array();
    for (const Stall& stall : stalls)
        stallList.push_back({{"career", stall.career}, {"game", stall.game}, {"where", stall.where}});
    const SimTable later = After(setup.afterGames);
    const CareerSpread spread = later.CareerWinRates();
    // The long run can be empty although the table isn't, so its spread has a null test of its
    // own, on careers instead of games.
    const bool any = spread.careers > 0;
    auto value = [any](double v) { return any ? nlohmann::json(v) : nlohmann::json(nullptr); };
    return {{"games", GamesPlayed()},
            {"seed", setup.seed},
            {"humanBot", setup.humanBot},
            {"tier", setup.tier.empty() ? nlohmann::json(nullptr) : nlohmann::json(setup.tier)},
            {"careers", setup.careers},
            {"careerLength", setup.careerLength},
            {"stallSeconds", setup.stallSeconds},
            {"tiers", TierRowsJson(*this)},
            {"all", RowJson(All())},
            {"tutorial", RowJson(tutorial)},
            {"afterGames", setup.afterGames},
            {"longRun",
             {{"tiers", TierRowsJson(later)},
              {"all", RowJson(later.All())},
              {"careers", spread.careers},
              {"careerWinRateLowest", value(spread.lowest)},
              {"careerWinRateMedian", value(spread.median)},
              {"careerWinRateHighest", value(spread.highest)}}},
            {"stalls", stalls.size()},
            {"stallList", std::move(stallList)}};
}

std::string SimTable::Csv() const {
    return Csv(Setup{});
}

// After the header come ten lines: the four tiers and their sum from game 0, then the same five
// from afterGames, the one setup field read here.
std::string SimTable::Csv(const Setup& setup) const {
    const std::uint64_t afterGames = setup.afterGames;
    // One line per tier and their sum, first over every game, then over the long run; from_game
    // tells them apart, and the careers' spread fills the long run's sum only.
    std::string text = "tier,games,human_wins,win_rate,win_rate_low,win_rate_high,rounds_per_game,"
                       "game_seconds_per_game,pairs_per_turn,human_pairs_per_turn,computer_pairs_per_turn,"
                       "pairs_per_move,ranked_points_per_game,gold_per_game";
    for (std::size_t k = 0; k < SimMatch::KindCount; ++k)
        text += fmt::format(",pairs_{}", KindName(k));
    text += ",median_game_seconds,shut_outs,shut_out_rate,from_game,career_win_rate_lowest,"
            "career_win_rate_median,career_win_rate_highest\n";
    auto line = [&text](std::string_view name, const Row& row, std::uint64_t fromGame,
                        const CareerSpread* spread) {
        const WilsonInterval interval = row.WinInterval();
        text += fmt::format("{},{},{}", name, row.games, row.humanWins);
        // Each line needs as many fields as the header, so a row without games writes empty ones
        // in place of its eleven averages.
        if (row.games == 0) {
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
        for (std::int64_t count : row.pairsByKind)
            text += fmt::format(",{}", count);
        // Only the median and the rate go blank here; the shut-out count and from_game hold for an
        // empty row too.
        if (row.games == 0)
            text += fmt::format(",,{},,{}", row.shutOuts, fromGame);
        else
            text += fmt::format(",{:.3f},{},{:.6f},{}", row.MedianGameSeconds(), row.shutOuts,
                                row.ShutOutRate(), fromGame);
        // spread is null for each line but the long run's sum, and may hold no careers even there;
        // three empty fields close the line in both cases.
        if (spread && spread->careers > 0)
            text += fmt::format(",{:.6f},{:.6f},{:.6f}\n", spread->lowest, spread->median, spread->highest);
        else
            text += ",,,\n";
    };
    for (typeIA tier : Tiers)
        line(EnumName(tier), Tier(tier), 0, nullptr);
    line("all", All(), 0, nullptr);
    const SimTable later = After(afterGames);
    const CareerSpread spread = later.CareerWinRates();
    for (typeIA tier : Tiers)
        line(EnumName(tier), later.Tier(tier), afterGames, nullptr);
    line("all", later.All(), afterGames, &spread);
    return text;
}

} // namespace ps
