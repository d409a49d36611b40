#pragma once
// The life of a walking unit: it grows in, walks, strikes, dies; it never goes back.
#include <cstdint>
#include <string_view>

namespace ps {

enum class stateUnit : std::int32_t {
    IDLE = 0,   // just made, growing in; not moving
    Move = 1,   // walking along its path
    Attack = 2, // past the end of its path, striking
    Dead = 3,   // dying or gone; ignores everything
};

// The enumerator's own name ("Move"); "Unknown" for a value outside the list.
std::string_view EnumName(stateUnit state);

} // namespace ps
