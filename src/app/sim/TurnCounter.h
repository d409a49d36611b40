#pragma once
// Counts the turns of the match in play from the trace: a turn starts with a turn_start record
// of combo 1; the moves a side makes again after a pair (combo 2, 3...) belong to the same turn.
// It starts again when the match controller enters IN_GAME, as a match does in the match
// recorder, which holds one: at the recorder's match end it holds that match's turns.
#include "platform/core/Trace.h"

#include <cstdint>

namespace ps {

class TurnCounter : public TraceSink {
  public:
    void OnRecord(std::string_view type, const nlohmann::json& fields) override;

    std::int32_t Turns() const { return turns; }
    std::int32_t HumanTurns() const { return humanTurns; }

  private:
    std::int32_t turns = 0;
    std::int32_t humanTurns = 0;
};

} // namespace ps
