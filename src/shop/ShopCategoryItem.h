#pragma once
// The shop's categories of cosmetics. Messages and the equip save files write a category as its
// identifier ("HAT"); the records inside those files carry its number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ps {

enum class ShopCategoryItem : std::int32_t { UNDEFINED = 0, HAT = 1, ANIMATION = 2, COLOR = 3 };

// "HAT", "ANIMATION", ...; "" for a value outside the list.
std::string_view EnumName(ShopCategoryItem category);
std::optional<ShopCategoryItem> ShopCategoryItemFromName(std::string_view name);

} // namespace ps
