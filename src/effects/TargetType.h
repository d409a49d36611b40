#pragma once
// Whom a tile kind's effect acts on; set per kind by the content.
#include <cstdint>
#include <string_view>

namespace ps {

enum class TargetType : std::int32_t {
    None = 0,     // nobody: a content fault, logged at each activation
    Own = 1,      // the side that found the pair
    Opponent = 2, // every other side
    Both = 3,     // every side, the thrower included
};

// The enumerator's own name ("Opponent"); "Unknown" for a value outside the list.
std::string_view EnumName(TargetType target);

} // namespace ps
