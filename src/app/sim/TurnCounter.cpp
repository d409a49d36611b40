/*
 * Keeps two running totals from the trace records, of which only game_state and turn_start matter.
 */
#include "app/sim/TurnCounter.h"

#include <nlohmann/json.hpp>

namespace ps {

void TurnCounter::OnRecord(std::string_view type, const nlohmann::json& fields) {
    if (type == "game_state") {
        if (fields.value("to", std::string()) == "IN_GAME") turns = humanTurns = 0;
        return;
    }
    if (type != "turn_start") return;
    const auto combo = fields.find("combo");
    // A missing or non-numeric combo counts as a new turn.
    if (combo != fields.end() && combo->is_number() && combo->get<int>() > 1) return;
    ++turns;
    if (fields.value("human", false)) ++humanTurns;
}

} // namespace ps
