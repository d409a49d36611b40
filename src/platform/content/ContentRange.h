#pragma once
// Inclusive bounds of a content number, or of the number of items of a content list;
// written in place: r.Int("/columns", 4, {.min = 2, .max = 12}).
#include <optional>

namespace ps {

struct ContentRange {
    std::optional<double> min = std::nullopt;
    std::optional<double> max = std::nullopt;
};

} // namespace ps
