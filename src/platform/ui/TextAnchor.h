#pragma once
// Where text sits in its rectangle: vertically upper / middle / lower, horizontally left /
// centre / right.
namespace ps {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace ps
