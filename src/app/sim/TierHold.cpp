#include "app/sim/TierHold.h"

#include "match/IAManager.h"
#include "platform/store/PlayerPrefs.h"

namespace ps {

TierHold::TierHold(Engine&) {}

typeIA TierHold::TierOf(std::int32_t count, const std::vector<PalierOpponent>& listPalier) {
    // The computer side's own lookup: the entry whose range holds the count, else the last.
    if (listPalier.empty()) return typeIA::Beginner;
    for (std::size_t i = 0; i + 1 < listPalier.size(); ++i)
        if (listPalier[i].countVictory <= count && count < listPalier[i + 1].countVictory)
            return listPalier[i].levelOpponent;
    return listPalier.back().levelOpponent;
}

std::optional<std::int32_t> TierHold::CountFor(typeIA tier, const std::vector<PalierOpponent>& listPalier) {
    // The lookup only changes its answer at a threshold, so the thresholds (and 0, the count of
    // a new player) are the only counts worth trying.
    std::optional<std::int32_t> best;
    auto consider = [&](std::int32_t count) {
        if (count < 0 || TierOf(count, listPalier) != tier) return;
        if (!best || count < *best) best = count;
    };
    consider(0);
    for (const PalierOpponent& entry : listPalier)
        consider(entry.countVictory);
    return best;
}

void TierHold::Hold(std::int32_t count) {
    held = count;
}

void TierHold::Apply() const {
    if (held) PlayerPrefs::SetInt(IAManager::KEY_VictoryPalier, *held);
}

} // namespace ps
