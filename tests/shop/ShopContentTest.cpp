/*
 * Tests the shop's catalogue and the text of its save files, both without a scene. The catalogue
 * tests start from the shop.json the game ships: ShopContent::Read pulls values through a
 * ContentReader, which collects errors, so a test reads first and asks Ok afterwards. The refusal
 * cases change one place in that catalogue and expect the first error to name it. The save tests
 * check SaveFileText, which writes a category map, and SavedIdIn, which finds one category's id in
 * such a text.
 */
#include "app/content/ShopContent.h"

#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/store/Json.h"
#include "shop/DictionaryToJson.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ps {
namespace {

nlohmann::json Shipped() {
    const auto json =
        Json::ReadFile(std::filesystem::path(PAIRSIEGE_SOURCE_DIR) / "assets/content/shop.json", 1 << 20);
    EXPECT_TRUE(json.has_value());
    // A file that cannot be read fails the test above and yields an empty object, so callers go on
    // without touching an empty optional.
    return json.value_or(nlohmann::json::object());
}

TEST(ShopContentTest, TheShippedCatalogueReadsCleanWithADefaultItemInEveryCategory) {
    const nlohmann::json json = Shipped();
    ContentReader reader(json, "shop.json");
    const ShopContent shop = ShopContent::Read(reader);
    // Has to follow Read, because a key counts as unread until Read has asked for it; a misspelt
    // key in the catalogue then shows up as an error.
    reader.ReportUnreadKeys();
    ASSERT_TRUE(reader.Ok()) << reader.Errors().front().Line();
    ASSERT_EQ(shop.categories.size(), 3u);
    for (const ShopContent::Category& c : shop.categories) {
        EXPECT_TRUE(c.items.front().isUnlockByDefault) << EnumName(c.type);
        EXPECT_GE(c.items.size(), 2u) << EnumName(c.type);
    }
    EXPECT_FALSE(shop._unlockPrice.empty());
}

struct BadShop {
    const char* what;
    const char* patch; // a JSON Pointer set to a value, applied to the shipped catalogue
    const char* value;
    const char* reportedAt;
};

class ShopContentBadTest : public ::testing::TestWithParam<BadShop> {};

TEST_P(ShopContentBadTest, IsRefusedNamingWhereAndWhat) {
    const BadShop c = GetParam();
    nlohmann::json json = Shipped();
    // The pointer replaces the whole value at that place, so the case that sets
    // /categories/2/items/1 leaves an item with an id and nothing else.
    json[nlohmann::json::json_pointer(c.patch)] = nlohmann::json::parse(c.value);
    ContentReader reader(json, "shop.json");
    ShopContent::Read(reader);
    ASSERT_FALSE(reader.Ok()) << c.what;
    // A substring match on the first error: the patched fault has to be reported ahead of any that
    // follow from it.
    EXPECT_NE(reader.Errors().front().Line().find(c.reportedAt), std::string::npos)
        << c.what << ": " << reader.Errors().front().Line();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopContentBadTest,
    ::testing::Values(
        BadShop{"an id twice", "/categories/2/items/1/id", R"("Royal")", "/categories/2/items/1/id"},
        BadShop{"an id that would split a save record", "/categories/0/items/1/id", R"("Party,Hat")",
                "/categories/0/items/1/id"},
        BadShop{"no item owned from the start", "/categories/1/items/0/isUnlockByDefault", "false",
                "/categories/1/items"},
        BadShop{"a dance the figure cannot do", "/categories/1/items/1/animationName", R"("Moonwalk")",
                "/categories/1/items/1/animationName"},
        BadShop{"a hat shape there is no model for", "/categories/0/items/1/objectToSpawn", R"("Sombrero")",
                "/categories/0/items/1/objectToSpawn"},
        BadShop{"a colour item without its colour", "/categories/2/items/1", R"({"id": "Blank"})",
                "/categories/2/items/1/color"},
        BadShop{"the same category twice", "/categories/2/category", R"("HAT")", "/categories/2/category"},
        BadShop{"no price", "/unlockPrice", "[]", "/unlockPrice"}),
    test::NamedBy([](const BadShop& c) { return c.what; }));

TEST(ShopSaveTextTest, WritesTheWholeMapAsCompactRecordsInMapOrder) {
    // ANIMATION has the number 2 and is still written before HAT with 1, so records keep the map's
    // order instead of being sorted by number. They follow each other with no separator, so the
    // text as a whole is not one JSON document.
    const SaveDictionnary map{{ShopCategoryItem::ANIMATION, "AnimationKey"},
                              {ShopCategoryItem::HAT, "Crown"},
                              {ShopCategoryItem::COLOR, "ColorKey"}};
    EXPECT_EQ(SaveFileText(map), R"({"ShopCategoryItem":2,"SavedItemID":"AnimationKey"})"
                                 R"({"ShopCategoryItem":1,"SavedItemID":"Crown"})"
                                 R"({"ShopCategoryItem":3,"SavedItemID":"ColorKey"})");
}

struct SavedCase {
    const char* what;
    const char* text;
    ShopCategoryItem category;
    std::optional<std::string> id;
};

class ShopSavedIdTest : public ::testing::TestWithParam<SavedCase> {};

TEST_P(ShopSavedIdTest, ReadsOnlyItsOwnCategorysRecord) {
    const SavedCase c = GetParam();
    EXPECT_EQ(SavedIdIn(c.text, c.category), c.id) << c.text;
}

// The hat's record stands second, so a reader that took the first id it met would return Spin in
// place of Crown.
constexpr const char* Full =
    R"({"ShopCategoryItem":2,"SavedItemID":"Spin"}{"ShopCategoryItem":1,"SavedItemID":"Crown"})"
    R"({"ShopCategoryItem":3,"SavedItemID":"Ember"})";

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopSavedIdTest,
    ::testing::Values(SavedCase{"the hat of a full save", Full, ShopCategoryItem::HAT, "Crown"},
                      SavedCase{"the colour of a full save", Full, ShopCategoryItem::COLOR, "Ember"},
                      SavedCase{"no hat among other records",
                                R"({"ShopCategoryItem":2,"SavedItemID":"Spin"})", ShopCategoryItem::HAT,
                                std::nullopt},
                      SavedCase{"an empty save", "", ShopCategoryItem::HAT, std::nullopt},
                      SavedCase{"garbage", "\x01\xff garbage, 1", ShopCategoryItem::HAT, std::nullopt}),
    test::NamedBy([](const SavedCase& c) { return c.what; }));

} // namespace
} // namespace ps
