/*
 * Converts categories to names and back through one table, matching names exactly and by case.
 */
#include "shop/ShopCategoryItem.h"

#include <array>

namespace ps {
namespace {
// A name's index is its enum value, so the order must follow the enum. ItemCategory names its save
// files from these.
constexpr std::array<std::string_view, 4> names = {"UNDEFINED", "HAT", "ANIMATION", "COLOR"};
}

std::string_view EnumName(ShopCategoryItem category) {
    const auto index = static_cast<std::int32_t>(category);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

std::optional<ShopCategoryItem> ShopCategoryItemFromName(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<ShopCategoryItem>(i);
    return std::nullopt;
}

} // namespace ps
