#pragma once
// What a treasure chest holds: gold or a cosmetic item.
#include <cstdint>
#include <string_view>

namespace ps {

enum class ChestType : std::int32_t { Money = 0, Skin = 1 };

std::string_view EnumName(ChestType type);

} // namespace ps
