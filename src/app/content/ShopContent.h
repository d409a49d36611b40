#pragma once
// shop.json: the cosmetics catalogue (its categories in tab order and their items in list order,
// which are owned from the start, which hats are won through mystery gifts), the price table of
// the random unlock, its animation, and the words and colours of the shop screen.
//
// Item ids name the unlock flags ("SHOP_" + id) and the records of the equip save files, so
// they are unique across the shop and carry none of the characters the save files separate
// records with. Every category has an item owned from the start: it is what is worn before
// anything was chosen.
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"
#include "shop/BUTTON_TryUnlockRandom.h"
#include "shop/ShopCategoryItem.h"
#include "shop/ShopManager.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

// The shop's values (the unlock's prices and animation, the tabs' colours) are its controller's
// settings, set on it whole; the unlock button's words are the button's.
struct ShopContent : ShopManagerSettings {
    static constexpr std::string_view FileName = "shop.json";

    struct Item {
        std::string id;
        // What the player reads; absent: the id's words ("WizardHat": "Wizard Hat").
        std::string name;
        bool isUnlockByDefault = false;
        bool isMystery = false;       // hats only
        std::string objectToSpawn;    // hats: the hat's model (FigureTemplates::Hats), "" for none
        std::string animationName;    // dances: FigureDance::Dances
        Color color = Color::White(); // colours: the figure's; hats: the hat's
        std::string picture = "Star"; // the drawing on the item's button (hats and dances)
    };
    struct Category {
        ShopCategoryItem type = ShopCategoryItem::UNDEFINED;
        std::string tabText;
        std::vector<Item> items;
    };
    struct Look : BUTTON_TryUnlockRandomSettings {
        std::string title = "SHOP";
        std::string unlockText = "UNLOCK";
        std::string closeText = "BACK";
        std::string shopButtonText = "SHOP";
        Color backColor = Color(0.06f, 0.08f, 0.14f, 0.92f);
        Color textColor = Color::White();
        Color itemSelectedColor = Color::Hex(0xFFD166);
        Color itemDeselectedColor = Color::Hex(0x2A3150);
        Color buttonColor = Color::Hex(0x3FA34D);
        Color lockColor = Color(0, 0, 0, 0.55f);
    };

    std::vector<Category> categories;
    Look look;

    // Reads and checks the section; problems are left in the reader.
    static ShopContent Read(ContentReader& reader);
    // Adds the section's checks to the program's content schema.
    static void RegisterSchema();
};

} // namespace ps
