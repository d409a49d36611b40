/*
 * Draws how far a run has come as text, redrawn in place or as separate log lines. Show decides
 * whether a count is worth drawing, Line composes the text, and Finish writes the closing picture
 * without any throttling. With a null stream both drawing calls do nothing.
 */
#include "app/sim/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace ps {
namespace {

std::string Clock(double seconds) {
    const long s = std::lround(std::max(0.0, seconds));
    if (s >= 3600) return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

} // namespace

ProgressBar::ProgressBar(std::FILE* out, std::uint64_t total)
    : out(out), total(total), terminal(out && isatty(fileno(out))), start(std::chrono::steady_clock::now()),
      lastDraw(start) {}

std::string ProgressBar::Line(std::uint64_t done, std::uint64_t total, double seconds, int width) {
    const double fraction =
        total ? std::min(1.0, static_cast<double>(done) / static_cast<double>(total)) : 1.0;
    // Rounds down, so 199 of 200 games at width 30 gives 29 marks; the bar is full only once done
    // reaches total.
    const int filled = static_cast<int>(fraction * width);
    std::string text = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(width - filled), '.') + "]";
    text += fmt::format(" {}/{} games, {}", done, total, Clock(seconds));
    // Mean time per game times the games left: 20 of 80 after 30 s gives 1.5 s times 60, shown as
    // 1:30.
    if (done > 0 && done < total)
        text += fmt::format(", about {} left",
                            Clock(seconds / static_cast<double>(done) * static_cast<double>(total - done)));
    return text;
}

void ProgressBar::Show(std::uint64_t done) {
    if (!out || done == lastDone) return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start).count();
    if (terminal) {
        // The first draw skips the wait, since lastDone still holds its starting value.
        if (now - lastDraw < std::chrono::milliseconds(100) && lastDone != ~std::uint64_t{0}) return;
        std::fprintf(out, "\r%s\033[K", Line(done, total, seconds).c_str());
    } else {
        // A log file or a pipe: one line per tenth, no carriage returns.
        const std::uint64_t tenth = total ? done * 10 / total : 10;
        // With 50 games the first line comes at the fifth; the final count is left to Finish.
        if (tenth <= lastTenth || done >= total) return;
        lastTenth = tenth;
        std::fprintf(out, "%s\n", Line(done, total, seconds).c_str());
    }
    std::fflush(out);
    lastDone = done;
    lastDraw = now;
}

void ProgressBar::Finish(std::uint64_t done) {
    if (!out) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(out, terminal ? "\r%s\033[K\n" : "%s\n", Line(done, total, seconds).c_str());
    std::fflush(out);
}

} // namespace ps
