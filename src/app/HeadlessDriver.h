#pragma once
// Runs the game without a window: frames of exactly one frame length (1 / target frame
// rate), no waiting between them, until a limit, the game's own quit or a stop request.
#include <cstdint>
#include <functional>
#include <optional>

namespace ps {

class Engine;

class HeadlessDriver {
  public:
    struct Limits {
        std::optional<std::uint64_t> frames;
        std::optional<double> seconds; // frames times the frame length
    };
    struct Result {
        std::uint64_t frames = 0;
        double gameSeconds = 0; // the game clock at the end (time scale applied)
        bool stopRequested = false;
    };

    HeadlessDriver(Engine& engine, int frameRate);

    // stop is asked after every frame; the run ends at the end of the frame it says yes.
    Result Run(const Limits& limits, const std::function<bool()>& stop);

    float FrameLength() const { return frameLength; }

  private:
    Engine& engine;
    int frameRate;
    float frameLength;
};

} // namespace ps
