/*
 * Puts the frame number, the scene load and the original message into the text what() returns.
 */
#include "platform/core/FrameFailure.h"

#include <fmt/format.h>

namespace ps {

FrameFailure::FrameFailure(std::uint64_t frame, int sceneLoad, const std::string& message)
    : std::runtime_error(fmt::format("frame {} (scene load {}) failed: {}", frame, sceneLoad, message)),
      frame(frame), sceneLoad(sceneLoad) {}

} // namespace ps
