#pragma once
// Distances in from each edge of the screen, in pixels (the device safe area: notches,
// rounded corners, the gesture bar).
namespace ps {

struct EdgeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const EdgeInsets&) const = default;
};

} // namespace ps
