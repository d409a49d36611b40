#pragma once
// A scripted screenshot: after `frames` frames the picture is written to `file` and the run ends.
#include <cstdint>
#include <filesystem>

namespace ps {

struct ScreenshotOptions {
    std::filesystem::path file; // empty: no scripted screenshot
    std::uint64_t frames = 1;

    bool Requested() const { return !file.empty(); }
};

} // namespace ps
