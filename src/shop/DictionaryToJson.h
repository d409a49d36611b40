#pragma once
// One record of an equip save file: a category and the id of the item worn in it. A save file
// is the save map's records written one after the other as compact JSON, nothing between them:
//   {"ShopCategoryItem":2,"SavedItemID":"Hop"}{"ShopCategoryItem":1,"SavedItemID":"Crown"}...
#include "shop/ShopCategoryItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ps {

struct DictionaryToJson {
    ps::ShopCategoryItem ShopCategoryItem = ps::ShopCategoryItem::UNDEFINED;
    std::string SavedItemID;

    // The record's compact JSON, its category first.
    std::string ToJson() const;
};

// The shop's save map: each category and the id of its equipped item, in a fixed order.
using SaveDictionnary = std::vector<std::pair<ShopCategoryItem, std::string>>;

// The text of a save file for the whole map, in map order.
std::string SaveFileText(const SaveDictionnary& map);

// The saved id of `category` in a save file's text: the first record of that category, read
// leniently (pieces between braces, split at commas). Nothing when no record names it.
std::optional<std::string> SavedIdIn(std::string_view text, ShopCategoryItem category);

} // namespace ps
