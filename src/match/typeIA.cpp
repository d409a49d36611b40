/*
 * Converts tiers to names and back through one shared table, so both directions agree.
 */
#include "match/typeIA.h"

#include <array>

namespace ps {
namespace {
// Indexed by enumerator value, so order matters: 2 must stay "Strong".
constexpr std::array<std::string_view, 5> names = {"Beginner", "Meduim", "Strong", "Ostrel", "Tutorial"};
}

std::string_view EnumName(typeIA type) {
    const auto index = static_cast<std::int32_t>(type);
    // Tested while signed, so a negative value cannot become a huge index.
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

std::optional<typeIA> TypeIAFromName(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<typeIA>(i);
    return std::nullopt;
}

} // namespace ps
