#pragma once
// The shop as the scene builds it, on a ScreenWorld: the gold display with its CurrencyManager,
// the player's figure (with its stage), a title screen to come back to, and the shop screen from
// a small catalogue, its save files in a data folder of the test's. Build() switches everything
// on and runs the first frame, so the categories have read back their equipped items.
#include "app/content/ShopContent.h"
#include "app/scene/FigureTemplates.h"
#include "app/ui/GoldDisplay.h"
#include "app/ui/ShopScreen.h"
#include "platform/core/Transform.h"
#include "platform/input/HeadlessInput.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiQuery.h"
#include "shop/CurrencyManager.h"
#include "shop/EquipedItemsDisplayer.h"
#include "shop/ItemCategory.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "support/ScreenWorld.h"

#include <filesystem>
#include <string>

namespace ps::test {

class ShopWorld : public ScreenWorld {
  public:
    static ShopContent::Item Item(std::string id, bool owned = false) {
        ShopContent::Item item;
        item.id = std::move(id);
        item.isUnlockByDefault = owned;
        return item;
    }
    static ShopContent::Item Hat(std::string id, std::string shape, std::uint32_t rgb) {
        ShopContent::Item item = Item(std::move(id));
        item.objectToSpawn = std::move(shape);
        item.color = Color::Hex(rgb);
        return item;
    }
    static ShopContent::Item Dance(std::string id, bool owned = false) {
        ShopContent::Item item = Item(id, owned);
        item.animationName = std::move(id);
        return item;
    }
    static ShopContent::Item Colour(std::string id, std::uint32_t rgb, bool owned = false) {
        ShopContent::Item item = Item(std::move(id), owned);
        item.color = Color::Hex(rgb);
        return item;
    }

    // Three categories of three items, the first of each owned from the start; prices 100, 200, 300.
    static ShopContent SmallCatalogue() {
        ShopContent c;
        c._unlockPrice = {100, 200, 300};
        c.categories = {
            {ShopCategoryItem::HAT,
             "HATS",
             {Item("NoHat", true), Hat("PartyHat", "Cone", 0xE84D8A), Hat("Crown", "Crown", 0xF2C14E)}},
            {ShopCategoryItem::ANIMATION, "DANCES", {Dance("Bow", true), Dance("Spin"), Dance("Hop")}},
            {ShopCategoryItem::COLOR,
             "COLOURS",
             {Colour("Royal", 0x2F7DE1, true), Colour("Ember", 0xF2542D), Colour("Leaf", 0x3FA34D)}},
        };
        return c;
    }

    DataFolder data;
    ShopManager* shop = nullptr;
    CurrencyManager* gold = nullptr;
    EquipedItemsDisplayer* figure = nullptr;
    UIPanel* title = nullptr;

    explicit ShopWorld(const std::filesystem::path& dataRoot) : data(dataRoot) {
        DataFolder::SetCurrent(&data);
    }
    ~ShopWorld() { DataFolder::SetCurrent(nullptr); }

    void Build(const ShopContent& content = SmallCatalogue(), int storedGold = 0) {
        PlayerPrefs::SetInt(CurrencyManager::CurrencyAmountKey, storedGold);
        Scene& scene = engine.GetScene();
        SceneObject* world = scene.CreateObject("World");
        world->SetActive(false);
        figure = &FigureTemplates::BuildFigure(scene, world->GetTransform(), {0, 0, 0});
        Transform* stage = figure->GetTransform().Find("ShopStage");
        SceneObject* managers = scene.CreateObject("Managers");
        managers->SetActive(false);
        Transform& ui = controller->ScreenOffset->GetTransform();
        title = &AddPanel(UIPanelName::TITLE_SCREEN);
        SceneObject* menu = scene.CreateObject("Menu", &title->GetTransform());
        RectTransform::Of(*menu).Stretch();
        ShopScreen::AddShopButton(scene, menu->GetTransform(), content);
        ShopScreen::Built built = ShopScreen::Build(scene, ui, content, stage ? &stage->Object() : nullptr);
        controller->UIPanels.emplace_back(built.panel);
        shop = built.manager;
        gold = &GoldDisplay::Build(scene, ui, *managers, {});
        world->SetActive(true);
        managers->SetActive(true);
        Open();
        controller->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
        Step();
    }

    ItemCategory* Category(ShopCategoryItem type) const {
        for (const Ref<ItemCategory>& c : shop->_itemCategories)
            if (c->ShopItemCategory() == type) return c.Get();
        return nullptr;
    }
    ShopItem* Find(const std::string& id) const {
        for (const Ref<ShopItem>& item : shop->AvailableItems())
            if (item->UniqueID() == id) return item.Get();
        return nullptr;
    }
    std::string Selected(ShopCategoryItem type) const {
        ShopItem* item = shop->GetCurrentlySelectedItem(type);
        return item ? item->UniqueID() : "";
    }
    static void Own(const std::string& id) { PlayerPrefs::SetInt("SHOP_" + id, 1); }

    // Taps the named button where a finger would and lets the press arrive; false when it is
    // not there or not tappable.
    bool Tap(const std::string& button) {
        UiQuery query(engine);
        if (!query.IsTappable(button)) return false;
        HeadlessInput& input = engine.GetSystem<HeadlessInput>();
        input.Tap(*query.ButtonCenter(button));
        while (input.Busy())
            Step();
        return true;
    }
    SceneObject* Element(const std::string& name) { return UiQuery(engine).FindElement(name); }
    bool Shown(UIPanelName name) const {
        UIPanel* panel = controller->GetRegisteredPanel(name);
        return panel && panel->GameObject().ActiveInHierarchy();
    }
};

} // namespace ps::test
