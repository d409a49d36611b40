#pragma once
// The computer opponent's strength tiers. Tutorial is the tier of the first-run match only.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ps {

enum class typeIA : std::int32_t { Beginner = 0, Meduim = 1, Strong = 2, Ostrel = 3, Tutorial = 4 };

// The enumerator's name ("Meduim"); "" for a value outside the list.
std::string_view EnumName(typeIA type);
// The tier of that enumerator name (exact spelling, as content and --human-bot tier:NAME write it).
std::optional<typeIA> TypeIAFromName(std::string_view name);

} // namespace ps
