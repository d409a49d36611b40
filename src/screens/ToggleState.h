/*
 * A three-way state held in 32 bits; a value-initialised one is NONE.
 */
#pragma once
#include <cstdint>

namespace ps {

enum class ToggleState : std::int32_t { NONE = 0, ON = 1, OFF = 2 };

} // namespace ps
