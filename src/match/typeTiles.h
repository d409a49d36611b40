#pragma once
// The tile kinds. NoEffect is also the kind of the lone tile that fills an odd board.
#include <cstdint>
#include <string_view>

namespace ps {

enum class typeTiles : std::int32_t {
    NoEffect = 0,
    Fire = 1,
    Ice = 2,
    Electric = 3,
    Heal = 4,
    Shield = 5,
    Unit_1 = 6,
    Poison = 7,
    Bones = 8,
    Unit_2 = 9,
    Arrow = 10,
};

// The enumerator's own name ("Fire"); logs and tile names use it. "Unknown" for a value outside the list.
std::string_view EnumName(typeTiles type);

} // namespace ps
