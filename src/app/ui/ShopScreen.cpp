/*
 * Builds the shop as one full-screen panel and, separately, the menu button that leads to it.
 * Build copies the settings into a ShopManager, then makes a page with a scrolling item grid and a
 * tab for each category, and last the unlock button with its price and notice. BuildPage fills a
 * grid through BuildItem, which picks the item component by category and gives it the pictures and
 * objects it works with. The parts meet in the manager: pages go into its _itemCategories and tabs
 * into its _shopTabs, in the same order. Presses reach the components through listeners that hold
 * Refs.
 */
#include "app/ui/ShopScreen.h"

#include "app/scene/FigureTemplates.h"
#include "app/ui/ScreenParts.h"
#include "common/UIPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ProceduralPicture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/BUTTON_CloseShop.h"
#include "shop/BUTTON_ShowShop.h"
#include "shop/BUTTON_TryUnlockRandom.h"
#include "shop/ItemCategory.h"
#include "shop/ShopItem_Animation.h"
#include "shop/ShopItem_Color.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopManager.h"
#include "shop/ShopProgressTracker.h"
#include "shop/ShopTab.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

// Anchors and pivots are fractions of a rectangle with y growing upward, so places below a top
// anchor have a negative y.
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};

// The item grid: square buttons, four to a row.
constexpr float ItemSize = 220;
// Four items and three gaps make 4 * 220 + 3 * 20 = 940 units, just what the page's width of 1000
// leaves inside its inset of 30 on each side. A change to the size, the gap or the columns has to
// keep that sum, or the mask cuts the outer items.
constexpr float ItemGap = 20;
constexpr int Columns = 4;
constexpr Vec2 PageSize{1000, 760};
// The tabs are centred at -325 and 110 high, so they end at -380 and the page starts 30 units
// below them.
constexpr float PageTop = -410;

// Registers a drawn picture in the sprite library under `name`. A drawing name that is not known
// gives a star, so a slip in the content still shows something; with no current engine there is no
// library to fill and nothing is done.
void DefinePicture(const std::string& name, const std::string& drawing, const Color& ink) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    ProceduralPicture::Recipe recipe;
    recipe.drawing = ProceduralPicture::FromName(drawing).value_or(ProceduralPicture::Drawing::Star);
    recipe.ink = ink;
    recipe.inkScale = 0.8f;
    engine->GetSystem<SpriteLibrary>().Define(name, recipe);
}

// The parts every item button has: its background, its press, the lock badge over it.
template <class Item>
Item* ItemButton(Scene& scene, Transform& parent, const ShopContent::Item& content,
                 const ShopContent::Look& look, int index) {
    // Places run left to right, then down: index 5 is column 1, row 1, so its top left corner lies
    // at (240, -240) from the grid's.
    const int column = index % Columns;
    const int row = index / Columns;
    const Vec2 at{static_cast<float>(column) * (ItemSize + ItemGap),
                  -static_cast<float>(row) * (ItemSize + ItemGap)};
    Image& back = ScreenParts::Rect(scene, content.id, parent, TopLeft, TopLeft, {ItemSize, ItemSize}, at,
                                    look.itemDeselectedColor);
    SceneObject& o = back.GameObject();
    auto* button = o.AddComponent<Button>();
    button->targetGraphic = &back;
    Item* item = o.AddComponent<Item>();
    // The background serves twice: the button tints it as its target graphic, and the item holds
    // it together with the selected and deselected colours.
    item->ButtonBackground = &back;
    item->SelectedColor = look.itemSelectedColor;
    item->DeselectedColor = look.itemDeselectedColor;
    item->_isUnlockByDefault = content.isUnlockByDefault;
    item->_displayName = content.name;
    button->onClick.AddListener([item = Ref<Item>(item)] {
        if (item) item->Action();
    });
    return item;
}

// Made after the item's own pictures, so it lies over them.
void LockBadge(Scene& scene, ShopItem& item, const ShopContent::Look& look) {
    Image& lock = ScreenParts::Rect(scene, "Lock", item.GetTransform(), Centre, Centre, {ItemSize, ItemSize},
                                    {0, 0}, look.lockColor);
    // The badge covers the whole button, so it must let presses through to the item below;
    // otherwise a locked item could not be tapped.
    lock.raycastTarget = false;
    ScreenParts::Label(scene, "LockMark", lock.GetTransform(), Centre, {ItemSize, ItemSize}, {0, 0}, "?", 110,
                       look.textColor);
    item._lockedImage = &lock.GameObject();
}

// A centred square that takes no presses, so a tap on an item's picture still reaches the item's
// button.
Image& Picture(Scene& scene, Transform& parent, const std::string& name, std::string sprite,
               const Color& color, float size) {
    Image& image = ScreenParts::Rect(scene, name, parent, Centre, Centre, {size, size}, {0, 0}, color);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// Makes the item component that fits the category and returns it, or null for UNDEFINED, which the
// caller leaves out of its list. In each case the lock badge comes last, because later siblings
// are drawn over earlier ones.
ShopItem* BuildItem(Scene& scene, Transform& grid, ShopCategoryItem type, const ShopContent::Item& c,
                    const ShopContent::Look& look, int index) {
    switch (type) {
    case ShopCategoryItem::HAT: {
        auto* hat = ItemButton<ShopItem_Spawnable>(scene, grid, c, look, index);
        hat->_isMystery = c.isMystery;
        // A hat with no object named, such as a "none" choice, keeps _objectToSpawn as the
        // component set it up.
        if (!c.objectToSpawn.empty())
            hat->_objectToSpawn = FigureTemplates::Hat(c.id, c.objectToSpawn, c.color);
        // The recipe is stored under the name the item itself gives, and the preview asks for that
        // same name, so the two cannot drift apart.
        DefinePicture(hat->PictureName(), c.picture, c.color);
        hat->_previewParent = &Picture(scene, hat->GetTransform(), "Preview", hat->PictureName(),
                                       Color::White(), ItemSize * 0.8f)
                                   .GameObject();
        Text& none = ScreenParts::Label(scene, "NoItem", hat->GetTransform(), Centre, {ItemSize, ItemSize},
                                        {0, 0}, "NONE", 48, look.textColor);
        // Every hat gets this label, switched off; the item holds both it and the preview, so it
        // has the means to show one in place of the other.
        none.GameObject().SetActive(false);
        hat->_noItemImage = &none.GameObject();
        LockBadge(scene, *hat, look);
        return hat;
    }
    case ShopCategoryItem::ANIMATION: {
        auto* dance = ItemButton<ShopItem_Animation>(scene, grid, c, look, index);
        dance->_animationName = c.animationName;
        DefinePicture(dance->PictureName(), c.picture, c.color);
        // At 0.6 of the button the picture is 132 units across, against 176 for a hat, which
        // leaves a strip at the bottom for the dance's name.
        Picture(scene, dance->GetTransform(), "Preview", dance->PictureName(), Color::White(),
                ItemSize * 0.6f)
            .GetTransform()
            .SetLocalPosition({0, 20, 0});
        ScreenParts::Label(scene, "Name", dance->GetTransform(), {0.5f, 0}, {ItemSize, 60}, {0, 34},
                           c.animationName, 36, look.textColor);
        LockBadge(scene, *dance, look);
        return dance;
    }
    case ShopCategoryItem::COLOR: {
        auto* colour = ItemButton<ShopItem_Color>(scene, grid, c, look, index);
        colour->_color = c.color;
        // The swatch is the built-in circle tinted with the item's colour, so no recipe has to be
        // defined for it.
        colour->_shopPreviewImage =
            &Picture(scene, colour->GetTransform(), "Swatch", "Circle", c.color, ItemSize * 0.7f);
        LockBadge(scene, *colour, look);
        return colour;
    }
    case ShopCategoryItem::UNDEFINED:
        break;
    }
    return nullptr;
}

// Builds one category as a page, a masked viewport inside it and a grid that scrolls behind the
// mask. The ItemCategory sits on the page's object and lists the items in the order of their
// places.
ItemCategory* BuildPage(Scene& scene, Transform& parent, const ShopContent::Category& c,
                        const ShopContent::Look& look) {
    Image& page = ScreenParts::Rect(scene, "Page_" + std::string(EnumName(c.type)), parent, Top, Top,
                                    PageSize, {0, PageTop}, look.backColor);
    SceneObject& viewport = ScreenParts::Stretched(scene, "Viewport", page.GetTransform());
    RectTransform::Of(viewport).Stretch(30);
    viewport.AddComponent<RectMask>();
    // Rounds up to whole rows: 9 items give (9 + 3) / 4 = 3 rows, 8 give 2, and an empty category
    // gives 0.
    const int rows = (static_cast<int>(c.items.size()) + Columns - 1) / Columns;
    const float width = Columns * ItemSize + (Columns - 1) * ItemGap;
    // Hung from the viewport's top, so a longer list grows downward. Each row counts 240 units
    // with its gap: three rows make 720, a little more than the 700 the viewport shows, so
    // scrolling starts there.
    SceneObject& grid = ScreenParts::Element(scene, "Content", viewport.GetTransform(), Top, Top,
                                             {width, rows * (ItemSize + ItemGap)}, {0, 0});
    auto* scroll = page.GameObject().AddComponent<ScrollRect>();
    scroll->content = &RectTransform::Of(grid);
    scroll->viewport = &RectTransform::Of(viewport);
    scroll->movementType = ScrollRect::MovementType::Clamped;

    auto* category = page.GameObject().AddComponent<ItemCategory>();
    category->_itemCategory = c.type;
    // Mystery hats take the last places of the grid: they show there once won, after the rest.
    int index = 0;
    for (bool mystery : {false, true})
        for (const ShopContent::Item& item : c.items) {
            // `index` runs on through both passes, so the grid has no holes: with five plain hats
            // and two mystery ones, the mystery hats take places 5 and 6 wherever they stand in
            // the content.
            if (item.isMystery != mystery) continue;
            if (ShopItem* built = BuildItem(scene, grid.GetTransform(), c.type, item, look, index++))
                category->_items.emplace_back(built);
        }
    return category;
}

} // namespace

// Builds everything under one root object, which carries the panel, the manager and the clear
// image that takes stray presses. That image belongs to the root, so the children made later lie
// over it and get their presses first.
ShopScreen::Built ShopScreen::Build(Scene& scene, Transform& parent, const ShopContent& content,
                                    SceneObject* stage) {
    const ShopContent::Look& look = content.look;
    SceneObject& root = ScreenParts::Stretched(scene, "Shop", parent);
    root.AddComponent<CanvasGroup>();
    // Clear, but it takes the presses that miss the shop's buttons: the board under it is not in play.
    Image* blocker = root.AddComponent<Image>();
    blocker->color = Color::Clear();
    auto* panel = root.AddComponent<UIPanel>();
    panel->PanelName = UIPanelName::SHOP;

    auto* shop = root.AddComponent<ShopManager>();
    // Assigns only the ShopManagerSettings part of the manager, as a copy; the lists of pages and
    // tabs are filled further down.
    static_cast<ShopManagerSettings&>(*shop) = content;
    shop->SHOP_WORLD_GO = stage;

    ScreenParts::Rect(scene, "ShopHeader", root.GetTransform(), Top, Top, {1080, 390}, {0, 0}, look.backColor)
        .raycastTarget = false;
    ScreenParts::Label(scene, "ShopTitle", root.GetTransform(), Top, {600, 100}, {0, -210}, look.title, 80,
                       look.textColor);
    Text& progress = ScreenParts::Label(scene, "ShopProgress", root.GetTransform(), TopRight, {200, 100},
                                        {-130, -95}, "", 52, look.textColor);
    progress.GameObject().AddComponent<ShopProgressTracker>();

    Button& close =
        ScreenParts::MakeButton(scene, "CloseShopButton", root.GetTransform(), TopLeft, {220, 110},
                                {140, -95}, look.closeText, content._tabUnselectedColor, look.textColor);
    auto* closer = close.GameObject().AddComponent<BUTTON_CloseShop>();
    close.onClick.AddListener([closer = Ref<BUTTON_CloseShop>(closer)] {
        if (closer) closer->Action();
    });

    // The tabs share 1000 units evenly, and the lower bound of 1 avoids a division by zero when
    // there are no categories.
    const float tabWidth = 1000.0f / static_cast<float>(std::max<std::size_t>(content.categories.size(), 1));
    for (std::size_t i = 0; i < content.categories.size(); ++i) {
        const ShopContent::Category& c = content.categories[i];
        shop->_itemCategories.emplace_back(BuildPage(scene, root.GetTransform(), c, look));
        // The centre of tab i, measured from the screen's middle: with three categories the tabs
        // are 333.3 wide and their centres lie at -333.3, 0 and 333.3.
        const float x = -500 + tabWidth * (static_cast<float>(i) + 0.5f);
        // Drawn 20 units narrower than its share, which leaves a gap of 20 between neighbours.
        Image& tabBack =
            ScreenParts::Rect(scene, "Tab_" + std::string(EnumName(c.type)), root.GetTransform(), Top,
                              {0.5f, 0.5f}, {tabWidth - 20, 110}, {x, -325}, content._tabUnselectedColor);
        ScreenParts::Label(scene, "TabText", tabBack.GetTransform(), Centre, {tabWidth - 20, 110}, {0, 0},
                           c.tabText, 48, look.textColor);
        auto* tabButton = tabBack.GameObject().AddComponent<Button>();
        tabButton->targetGraphic = &tabBack;
        auto* tab = tabBack.GameObject().AddComponent<ShopTab>();
        // The tab knows its page only by category type, the same value BuildPage puts in the
        // page's _itemCategory, so two categories of one type could not be told apart by it.
        tab->_tabCategory = c.type;
        tabButton->onClick.AddListener([tab = Ref<ShopTab>(tab)] {
            if (tab) tab->OnTabClicked();
        });
        shop->_shopTabs.emplace_back(tab);
    }

    // Just under the list: below it the player's tower and figure show through.
    Button& unlock =
        ScreenParts::MakeButton(scene, "UnlockRandomButton", root.GetTransform(), {0.5f, 0}, {660, 170},
                                {0, 560}, look.unlockText, look.buttonColor, look.textColor);
    // The caption moves left to make room for the price and its coin.
    if (Transform* caption = unlock.GetTransform().Find("UnlockRandomButtonText")) {
        // Shifts the caption from wherever MakeButton put it instead of setting a fixed place, so
        // a change there carries over. The lookup relies on MakeButton naming the caption after
        // the button plus "Text".
        RectTransform& rect = RectTransform::Of(caption->Object());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(-120, 0));
    }
    Image& coin = ScreenParts::Coin(scene, "UnlockCoin", unlock.GetTransform(), Centre, Centre, 70, {150, 8});
    coin.raycastTarget = false;
    Text& price = ScreenParts::Label(scene, "UnlockPrice", unlock.GetTransform(), Centre, {200, 100},
                                     {255, 8}, "", 60, look.textColor);
    // Just over the button, wherever the button goes (it shakes with it).
    Text& notice =
        ScreenParts::OneLine(ScreenParts::Label(scene, "UnlockNotice", unlock.GetTransform(), {0.5f, 1},
                                                {1000, 80}, {0, 50}, "", 46, look.textColor));
    // The component gets the price label, the coin and the notice as separate parts; the two
    // labels start empty. Its settings are then copied from the look, which also supplies the
    // button's caption and colours.
    auto* unlocker = unlock.GameObject().AddComponent<BUTTON_TryUnlockRandom>();
    unlocker->m_PriceDisplayer = &price;
    unlocker->m_PriceIcon = &coin.GameObject();
    unlocker->m_Notice = &notice;
    static_cast<BUTTON_TryUnlockRandomSettings&>(*unlocker) = look;
    unlock.onClick.AddListener([unlocker = Ref<BUTTON_TryUnlockRandom>(unlocker)] {
        if (unlocker) unlocker->Action();
    });

    return {panel, shop};
}

// Made apart from Build because it lives in the menu view, not under the shop's root. The anchor
// puts it at 17 % of the view's height, so it moves with the screen's proportions and not by a
// fixed distance.
BUTTON_ShowShop& ShopScreen::AddShopButton(Scene& scene, Transform& menuView, const ShopContent& content) {
    Button& button = ScreenParts::MakeButton(scene, "ShopButton", menuView, {0.5f, 0.17f}, {420, 140}, {0, 0},
                                             content.look.shopButtonText, content._tabUnselectedColor,
                                             content.look.textColor);
    auto* show = button.GameObject().AddComponent<BUTTON_ShowShop>();
    button.onClick.AddListener([show = Ref<BUTTON_ShowShop>(show)] {
        if (show) show->Action();
    });
    return *show;
}

} // namespace ps
