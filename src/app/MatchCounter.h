#pragma once
// Counts the matches finished in a run: a match is finished when the match controller reaches
// LEVEL_SUCCESS or GAME_OVER (once per scene load). `--matches N` stops the run on the frame the
// N-th match finishes.
#include "platform/core/EngineSystem.h"

#include <cstdint>

namespace ps {

class Engine;

class MatchCounter : public EngineSystem {
  public:
    explicit MatchCounter(Engine& engine);

    // After the frame's game logic.
    int Order() const override { return 600; }
    void OnDraw() override;
    void OnSceneUnloaded() override { countedThisLoad = false; }

    std::uint64_t Finished() const { return finished; }
    std::uint64_t Victories() const { return victories; }

  private:
    std::uint64_t finished = 0;
    std::uint64_t victories = 0;
    bool countedThisLoad = false;
};

} // namespace ps
