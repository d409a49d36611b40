#include "app/HeadlessDriver.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {

HeadlessDriver::HeadlessDriver(Engine& engine, int frameRate)
    : engine(engine), frameRate(std::max(frameRate, 1)),
      frameLength(1.0f / static_cast<float>(this->frameRate)) {}

HeadlessDriver::Result HeadlessDriver::Run(const Limits& limits, const std::function<bool()>& stop) {
    std::uint64_t lastFrame = std::numeric_limits<std::uint64_t>::max();
    if (limits.frames) lastFrame = *limits.frames;
    if (limits.seconds) {
        // Counted in frames, so 10 s at 60 frames a second is exactly 600 frames whatever
        // the rounding of the float frame length.
        const double frames = std::ceil(*limits.seconds * frameRate - 1e-6);
        lastFrame = std::min(lastFrame, static_cast<std::uint64_t>(std::max(frames, 1.0)));
    }

    Result result;
    while (result.frames < lastFrame) {
        engine.Step(frameLength);
        ++result.frames;
        if (engine.QuitRequested()) break;
        if (stop && stop()) {
            result.stopRequested = true;
            break;
        }
    }
    result.gameSeconds = engine.GetTime().time;
    return result;
}

} // namespace ps
