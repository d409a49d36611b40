/*
 * Builds the shop's catalogue, unlock settings and screen look from one content section, checking
 * each part as it is read. Read takes the prices and the unlock animation first, then walks the
 * categories, handing each item to ReadItem with its category's type, which decides the keys that
 * matter. Two sets that live across the whole walk catch a repeated category and a repeated id. A
 * faulty item or category is still added to the result, so one pass can report several faults.
 * RegisterSchema puts the same Read into the content schema, which keeps the check and the load in
 * step.
 */
#include "app/content/ShopContent.h"

#include "app/content/ContentValues.h"
#include "app/scene/FigureTemplates.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "platform/render/ProceduralPicture.h"
#include "shop/FigureDance.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace ps {
namespace {

// UNDEFINED is left out on purpose of the accepted names, so content cannot ask for it. A new
// category needs a row here, a case in ReadItem and a higher limit on "/categories".
constexpr ContentReader::Choice<ShopCategoryItem> CategoryChoices[] = {
    {"HAT", ShopCategoryItem::HAT},
    {"ANIMATION", ShopCategoryItem::ANIMATION},
    {"COLOR", ShopCategoryItem::COLOR},
};

// The save files split their records at these.
constexpr std::string_view IdForbidden = ",{}\"\\";

// "WizardHat" -> "Wizard Hat": an id written as words.
std::string Words(const std::string& id) {
    std::string words;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool upper = id[i] >= 'A' && id[i] <= 'Z';
        // A space goes in only where a capital follows a small letter, so "TVHat" stays whole and
        // "Hat2Go" does too, the digit not being a small letter.
        if (upper && i > 0 && id[i - 1] >= 'a' && id[i - 1] <= 'z') words += ' ';
        words += id[i];
    }
    return words;
}

// Joins names for the error messages: "A" and "B" give "A, B". The separator depends on the text
// so far being empty, so an empty first name would get no comma after it.
std::string Listed(auto names) {
    std::string text;
    for (std::string_view name : names)
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// Reads the common keys, then those of the given type. Keys of another type are not read, and
// their fields keep the defaults: a colour or a dance always has isMystery false.
ShopContent::Item ReadItem(ContentReader& r, ShopCategoryItem type) {
    ShopContent::Item item;
    item.id = r.RequiredString("/id");
    if (item.id.empty() || item.id.find_first_of(IdForbidden) != std::string::npos || item.id.size() > 64)
        r.Expected("/id",
                   "an id of 1 to 64 characters without a comma, a brace, a double quote or a backslash");
    item.name = r.String("/name", Words(item.id));
    // Only a name given in the content is measured, not one made from the id. size() counts bytes,
    // so an accented letter in UTF-8 uses up more than one of the 24.
    if (r.Has("/name") && (item.name.empty() || item.name.size() > 24))
        r.Expected("/name", "a name of 1 to 24 characters (it is shown on one line)");
    item.isUnlockByDefault = r.Bool("/isUnlockByDefault", false);
    switch (type) {
    case ShopCategoryItem::HAT: {
        item.isMystery = r.Bool("/isMystery", false);
        item.objectToSpawn = r.String("/objectToSpawn", "");
        // An empty model means no hat and is accepted; any other must be one FigureTemplates
        // knows.
        if (!item.objectToSpawn.empty() && !FigureTemplates::IsHat(item.objectToSpawn))
            r.Expected("/objectToSpawn",
                       fmt::format("one of {} (or absent for no hat)", Listed(FigureTemplates::Hats)));
        item.color = ContentValues::ReadColor(r, "/color", item.color);
        item.picture = r.String("/picture", item.picture);
        break;
    }
    case ShopCategoryItem::ANIMATION:
        item.animationName = r.RequiredString("/animationName");
        if (!FigureDance::IsDance(item.animationName))
            r.Expected("/animationName",
                       fmt::format("one of the figure's dances: {}", Listed(FigureDance::Dances)));
        item.color = ContentValues::ReadColor(r, "/color", item.color);
        item.picture = r.String("/picture", item.picture);
        break;
    case ShopCategoryItem::COLOR:
        item.color = ContentValues::RequiredColor(r, "/color");
        break;
    case ShopCategoryItem::UNDEFINED:
        break;
    }
    // Colours have no "/picture" key, so the test is skipped for them. For the others it also
    // covers the default drawing when the key is absent.
    if (type != ShopCategoryItem::COLOR && !ProceduralPicture::FromName(item.picture))
        r.Expected("/picture", "the name of a procedural drawing (Star, Heart, Helmet, Diamond, ...)");
    return item;
}

} // namespace

ShopContent ShopContent::Read(ContentReader& r) {
    ShopContent s;
    s._unlockRandomPerCategories = r.Bool("/unlockRandomPerCategories", s._unlockRandomPerCategories);
    // The order of the list is kept, and the elements need not rise in price: each is checked on
    // its own.
    for (ContentReader price : r.RequiredItems("/unlockPrice", {.min = 1, .max = 100}))
        s._unlockPrice.push_back(price.RequiredInt("", {.min = 0, .max = 1000000}));
    s._randomMovesBeforeUnlocking =
        r.Int("/randomMovesBeforeUnlocking", s._randomMovesBeforeUnlocking, {.min = 1, .max = 100});
    s._randomAnimationDuration =
        r.Float("/randomAnimationDuration", s._randomAnimationDuration, {.min = 0, .max = 10});
    s._randomAnimationEase =
        r.Enum("/randomAnimationEase", s._randomAnimationEase, ContentValues::EaseChoices());

    // Declared outside the loop so that a hat and a colour cannot share an id either.
    std::set<std::string> ids;
    std::set<ShopCategoryItem> types;
    const std::vector<ContentReader> categories = r.RequiredItems("/categories", {.min = 1, .max = 3});
    for (std::size_t c = 0; c < categories.size(); ++c) {
        ContentReader cr = categories[c];
        Category category;
        category.type = cr.RequiredEnum<ShopCategoryItem>("/category", CategoryChoices);
        // insert gives false in its second member when the value was there already. With three
        // names to choose from and repeats reported, three categories is also the most that can
        // pass.
        if (!types.insert(category.type).second) cr.Expected("/category", "a category not listed before");
        category.tabText = cr.String("/tab", EnumName(category.type));
        std::vector<ContentReader> items = cr.RequiredItems("/items", {.min = 1, .max = 40});
        for (ContentReader& ir : items) {
            Item item = ReadItem(ir, category.type);
            // An empty id has been reported by ReadItem and is kept out of the set, so two of them
            // are not also called duplicates. The id must be tested before the item is moved into
            // the list below.
            if (!item.id.empty() && !ids.insert(item.id).second)
                ir.Expected("/id", "an id no other item of the shop has");
            category.items.push_back(std::move(item));
        }
        // A mystery hat does not count even when marked as owned. A category whose only owned item
        // is one is reported.
        const bool hasDefault = std::any_of(category.items.begin(), category.items.end(), [](const Item& i) {
            return i.isUnlockByDefault && !i.isMystery;
        });
        if (!hasDefault)
            cr.Problem("/items",
                       fmt::format("expected an item of {} that is owned from the start (isUnlockByDefault, "
                                   "not a mystery hat): it is worn before anything is chosen",
                                   EnumName(category.type)));
        s.categories.push_back(std::move(category));
    }

    ContentReader look = r.Object("/look");
    // Holds the unlock button's words too, through its base: the five texts from allOwnedText to
    // unlockedText are not declared in Look itself.
    Look& l = s.look;
    l.title = look.String("/title", l.title);
    l.unlockText = look.String("/unlockText", l.unlockText);
    l.closeText = look.String("/closeText", l.closeText);
    l.shopButtonText = look.String("/shopButtonText", l.shopButtonText);
    l.allOwnedText = look.String("/allOwnedText", l.allOwnedText);
    l.onlyMysteryText = look.String("/onlyMysteryText", l.onlyMysteryText);
    l.pageCompleteText = look.String("/pageCompleteText", l.pageCompleteText);
    l.notEnoughGoldText = look.String("/notEnoughGoldText", l.notEnoughGoldText);
    l.unlockedText = look.String("/unlockedText", l.unlockedText);
    l.backColor = ContentValues::ReadColor(look, "/backColor", l.backColor);
    l.textColor = ContentValues::ReadColor(look, "/textColor", l.textColor);
    // The two tab colours are written under "/look" in the content but belong to the shop
    // controller's settings, hence s and not l.
    s._tabSelectedColor = ContentValues::ReadColor(look, "/tabSelectedColor", s._tabSelectedColor);
    s._tabUnselectedColor = ContentValues::ReadColor(look, "/tabUnselectedColor", s._tabUnselectedColor);
    l.itemSelectedColor = ContentValues::ReadColor(look, "/itemSelectedColor", l.itemSelectedColor);
    l.itemDeselectedColor = ContentValues::ReadColor(look, "/itemDeselectedColor", l.itemDeselectedColor);
    l.buttonColor = ContentValues::ReadColor(look, "/buttonColor", l.buttonColor);
    l.lockColor = ContentValues::ReadColor(look, "/lockColor", l.lockColor);
    return s;
}

// The local static registers on the first call and later calls do nothing, so calling this
// repeatedly is harmless.
void ShopContent::RegisterSchema() {
    static const bool once = ContentSchema::Register(ContentDocument::SectionNameOf(FileName),
                                                     [](ContentReader& r) { ShopContent::Read(r); });
    (void)once;
}

} // namespace ps
