/*
 * Builds the computer manager's settings from the opponent section: the tier records first, then
 * the fallback tuning, then the victory thresholds and the loss step. A problem is noted on the
 * reader and reading goes on, so the result counts only if the reader is still Ok afterwards.
 */
#include "app/content/OpponentContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

#include <fmt/format.h>

namespace ps {
namespace {

// The tier records and the fallback tuning share this reader, so both need all four percentages,
// each within 0 to 100.
PlayerStats ReadStats(ContentReader r) {
    const ContentRange percent{.min = 0, .max = 100};
    PlayerStats s;
    s.pourcentFirstMove = r.RequiredFloat("/pourcentFirstMove", percent);
    s.pourcentKnowTiles = r.RequiredFloat("/pourcentKnowTiles", percent);
    s.pourcentFindPair = r.RequiredFloat("/pourcentFindPair", percent);
    s.pourcentLost = r.RequiredFloat("/pourcentLost", percent);
    return s;
}

} // namespace

OpponentContent OpponentContent::Read(ContentReader& r) {
    OpponentContent o;
    for (ContentReader item : r.RequiredItems("/listIA", {.min = 1})) {
        IA ia;
        ia.type = item.RequiredEnum<typeIA>("/type", ContentValues::TierChoices());
        ia.stats = ReadStats(item.RequiredObject("/stats"));
        // A tier listed twice keeps its first record (SceneContent warns of it).
        o.listIA.push_back(ia);
    }
    o.baseIA = ReadStats(r.RequiredObject("/baseIA"));
    const std::vector<ContentReader> paliers = r.RequiredItems("/listPalier", {.min = 1});
    for (std::size_t i = 0; i < paliers.size(); ++i) {
        ContentReader item = paliers[i];
        PalierOpponent p;
        p.levelOpponent = item.RequiredEnum<typeIA>("/levelOpponent", ContentValues::TierChoices());
        p.countVictory = item.RequiredInt("/countVictory", {.min = 0});
        // The order is judged only on a count the content gives. Counts must rise strictly: 0, 5,
        // 5 is refused at the third entry, since 5 <= 5.
        if (item.Has("/countVictory")) {
            // Counts below a first threshold above 0 take the last tier (SceneContent warns of it).
            if (i > 0 && p.countVictory <= o.listPalier.back().countVictory)
                item.Expected("/countVictory", fmt::format("a count above the previous threshold ({})",
                                                           o.listPalier.back().countVictory));
        }
        if (item.Has("/levelOpponent") && p.levelOpponent == typeIA::Tutorial)
            item.Expected("/levelOpponent", "a tier of the normal matches (Tutorial is the first match's)");
        // Pushed even after a complaint above, so that back() is the previous entry when the next
        // one is compared.
        o.listPalier.push_back(p);
    }
    o.countvictoryLose = r.Int("/countvictoryLose", o.countvictoryLose, {.min = 0, .max = 1000});
    return o;
}

} // namespace ps
