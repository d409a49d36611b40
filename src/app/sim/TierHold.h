#pragma once
// `sim --tier NAME`: holds the computer at one tier by writing, before every scene load, the
// stored tier count from which the content's thresholds give that tier. Wins and losses still
// move the count at each result, as in the game; the next load sets it back.
#include "match/PalierOpponent.h"
#include "match/typeIA.h"
#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ps {

class Engine;

class TierHold : public EngineSystem {
  public:
    explicit TierHold(Engine& engine);

    // The least stored count that the thresholds turn into `tier` (the lookup the computer
    // side makes at each match); none when no count gives it.
    static std::optional<std::int32_t> CountFor(typeIA tier, const std::vector<PalierOpponent>& listPalier);
    // The tier a stored count gives, as the computer side looks it up.
    static typeIA TierOf(std::int32_t count, const std::vector<PalierOpponent>& listPalier);

    void Hold(std::int32_t count);
    // Writes the count into this thread's preference store now (before the first load).
    void Apply() const;
    void OnSceneUnloaded() override { Apply(); }

  private:
    std::optional<std::int32_t> held;
};

} // namespace ps
