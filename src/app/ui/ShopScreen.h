#pragma once
// Builds the shop screen (SHOP) from shop.json: the header with the items-owned counter and the
// back button, one tab per category, each category's page of item buttons (a scroll list), and
// the random-unlock button with its price; the shop's manager sits on the screen's object. The
// lower middle of the screen is left clear so the player's figure, trying on what is chosen,
// shows through on its stage. Also the title screen's shop button.
//
// Names the bots and tests look for: "ShopButton" (on the title), "Tab_HAT", "Tab_ANIMATION",
// "Tab_COLOR", "UnlockRandomButton", "UnlockNotice", "CloseShopButton", "ShopProgress", and each item's
// button, named by the item's id.
#include "app/content/ShopContent.h"

namespace ps {

class BUTTON_ShowShop;
class Scene;
class SceneObject;
class ShopManager;
class Transform;
class UIPanel;

class ShopScreen {
  public:
    ShopScreen() = delete;

    struct Built {
        UIPanel* panel = nullptr; // the caller lists it in the UIController's panels
        ShopManager* manager = nullptr;
    };

    // `stage` (may be null) is shown while the shop is: the player figure's ring of light.
    static Built Build(Scene& scene, Transform& parent, const ShopContent& content, SceneObject* stage);
    // The shop button in the title screen's menu view (`menuView`), under the play button.
    static BUTTON_ShowShop& AddShopButton(Scene& scene, Transform& menuView, const ShopContent& content);
};

} // namespace ps
