#pragma once
// What a frame throws when something in it threw: the frame, the scene load it happened in and the
// first exception's message. The engine has logged it (and so traced it) before throwing; the
// command that ran the frames ends with one line on standard error and a nonzero exit code.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ps {

class FrameFailure : public std::runtime_error {
  public:
    FrameFailure(std::uint64_t frame, int sceneLoad, const std::string& message);

    std::uint64_t Frame() const { return frame; }
    int SceneLoad() const { return sceneLoad; }

  private:
    std::uint64_t frame;
    int sceneLoad;
};

} // namespace ps
