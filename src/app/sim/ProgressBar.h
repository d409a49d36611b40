#pragma once
// The simulator's progress on standard error: a bar, games done of all, elapsed time and an
// estimate of the time left. Redrawn in place on a terminal; elsewhere one line every tenth.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ps {

class ProgressBar {
  public:
    ProgressBar(std::FILE* out, std::uint64_t total);

    // Called from one thread only; draws when the picture would change (at most ten times a second).
    void Show(std::uint64_t done);
    // The last picture and a line break.
    void Finish(std::uint64_t done);

    // The bar's text for `done` of `total` after `seconds` (no line break).
    static std::string Line(std::uint64_t done, std::uint64_t total, double seconds, int width = 30);

  private:
    std::FILE* out;
    std::uint64_t total;
    bool terminal;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point lastDraw;
    std::uint64_t lastDone = ~std::uint64_t{0};
    std::uint64_t lastTenth = 0;
};

} // namespace ps
