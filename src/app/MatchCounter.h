#pragma once
// Counts the matches of a run: a match is finished when the match controller reaches
// LEVEL_SUCCESS or GAME_OVER (once per scene load), and complete once its scene is unloaded
// after that, the result screen having started the next game. `--matches N` stops the run when
// the N-th game is complete (when no bot presses the result screens, when it is finished).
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
    void OnSceneUnloaded() override;

    std::uint64_t Finished() const { return finished; }
    std::uint64_t Victories() const { return victories; }
    std::uint64_t Completed() const { return completed; }

  private:
    std::uint64_t finished = 0;
    std::uint64_t victories = 0;
    std::uint64_t completed = 0;
    bool countedThisLoad = false;
};

} // namespace ps
