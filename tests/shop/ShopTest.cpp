/*
 * Plays the shop in a ShopWorld over a temporary data folder: taps and selections go in, and the
 * figure's look, the save files, the gold, the log and the events are checked. Ownership and gold
 * sit in the preference store, the equipped ids in one save file per category, so a test gives
 * items with Own before Build, when the categories read their files. Reload swaps in a new world
 * on the same folder, as a new scene would. ShopUnlockTest adds analytics and a record of unlocked
 * items for the random draw, which pays and stores first and animates afterwards.
 */
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/TR_KeyManager.h"
#include "shop/BUTTON_TryUnlockRandom.h"
#include "shop/EquipableItem.h"
#include "shop/FigureDance.h"
#include "shop/ShopItem_Color.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopPreviewDisplayer.h"
#include "shop/ShopTab.h"
#include "shop/SpawnableDisplayer.h"
#include "support/TempFolder.h"

#include "ShopWorld.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

namespace ps {
namespace {

using test::ShopWorld;

// An absent file reads as a text of its own, so that a comparison tells it from an empty file.
std::string FileText(const std::filesystem::path& path) {
    return AtomicFile::ReadText(path, 1 << 20).value_or("<absent>");
}

class ShopTest : public ::testing::Test {
  protected:
    // Declared before the world, so it is destroyed after it and the world can still use the
    // folder while it shuts down.
    test::TempFolder folder;
    std::unique_ptr<ShopWorld> world = std::make_unique<ShopWorld>(folder.Path());

    // A new scene on the same data folder (the store starts empty: owned items are given again).
    ShopWorld& Reload() {
        // The old world has to go first: with the assignment alone the new one would be built
        // while the old one still stood, and the old one torn down after it.
        world.reset();
        world = std::make_unique<ShopWorld>(folder.Path());
        return *world;
    }
    Color FigureColour() const { return world->figure->_meshRenderer->SharedMaterial()->color; }
    // The hats the figure's hat node wears (objects not on their way out).
    std::vector<std::string> WornHats() const {
        std::vector<std::string> names;
        for (Transform* child : world->figure->_spawnableDisplayers.front()->GetTransform().Children())
            if (!child->Object().IsDestroying()) names.push_back(child->Object().name);
        return names;
    }
};

TEST_F(ShopTest, AFreshFolderWearsTheDefaultsAndSavesEachCategoryWithTheWholeMap) {
    world->Build();
    EXPECT_EQ(world->Selected(ShopCategoryItem::HAT), "NoHat");
    EXPECT_EQ(world->Selected(ShopCategoryItem::ANIMATION), "Bow");
    EXPECT_EQ(world->Selected(ShopCategoryItem::COLOR), "Royal");
    // The categories start in tab order; each file holds the map as it stood when it was written.
    EXPECT_EQ(FileText(folder / "HAT"), R"({"ShopCategoryItem":2,"SavedItemID":"AnimationKey"})"
                                        R"({"ShopCategoryItem":1,"SavedItemID":"NoHat"})"
                                        R"({"ShopCategoryItem":3,"SavedItemID":"ColorKey"})");
    // COLOR starts last, so its file has a real id for each category, whereas HAT's, written
    // first, still has the starting values AnimationKey and ColorKey.
    EXPECT_EQ(FileText(folder / "COLOR"), R"({"ShopCategoryItem":2,"SavedItemID":"Bow"})"
                                          R"({"ShopCategoryItem":1,"SavedItemID":"NoHat"})"
                                          R"({"ShopCategoryItem":3,"SavedItemID":"Royal"})");
    EXPECT_EQ(FigureColour(), Color::Hex(0x2F7DE1));
    EXPECT_TRUE(WornHats().empty());
    EXPECT_FALSE(world->Shown(UIPanelName::SHOP));
}

TEST_F(ShopTest, AnEquippedItemIsWornAgainInTheNextScene) {
    ShopWorld::Own("Ember");
    ShopWorld::Own("Crown");
    world->Build();
    world->Find("Ember")->Select();
    world->Find("Crown")->Select();
    world->Step();
    EXPECT_EQ(FigureColour(), Color::Hex(0xF2542D));
    EXPECT_EQ(WornHats(), std::vector<std::string>{"Crown"});

    ShopWorld& next = Reload();
    // Given again before Build, because that is where the saved ids are checked against what is
    // owned.
    ShopWorld::Own("Ember");
    ShopWorld::Own("Crown");
    next.Build();
    EXPECT_EQ(next.Selected(ShopCategoryItem::COLOR), "Ember");
    EXPECT_EQ(next.Selected(ShopCategoryItem::HAT), "Crown");
    EXPECT_EQ(FigureColour(), Color::Hex(0xF2542D));
    EXPECT_EQ(WornHats(), std::vector<std::string>{"Crown"});
}

TEST_F(ShopTest, ACorruptSaveFileIsSetAsideAndTheDefaultIsWornWithoutTouchingTheOthers) {
    ShopWorld::Own("Ember");
    world->Build();
    world->Find("Ember")->Select();
    const std::string colourSaved = FileText(folder / "COLOR");

    ShopWorld& next = Reload();
    ShopWorld::Own("Ember");
    const std::string broken = "\x89PNG garbage {{ not ours";
    // Put in place after the old world is gone and before Build reads it, so nothing writes over
    // it in between.
    std::ofstream(folder / "HAT", std::ios::binary) << broken;
    next.Build();
    EXPECT_EQ(next.Selected(ShopCategoryItem::HAT), "NoHat");
    EXPECT_EQ(next.Selected(ShopCategoryItem::COLOR), "Ember");
    // The unreadable bytes are kept unchanged under another name, and a fresh HAT file with the
    // default takes their place.
    EXPECT_EQ(FileText(folder / "HAT.corrupt"), broken);
    EXPECT_NE(FileText(folder / "HAT").find(R"({"ShopCategoryItem":1,"SavedItemID":"NoHat"})"),
              std::string::npos);
    EXPECT_TRUE(next.log.Has(LogLevel::Error, {"HAT", "set aside"}));
}

// A saved id is worn only when the shop has the item and it is owned: the store that owned it may
// have been set aside unreadable while the save files stayed.
TEST_F(ShopTest, ASavedIdThatIsGoneOrNotOwnedFallsBackToTheDefaultItem) {
    // Gone is no item of the catalogue and Ember is one that was not given to the player; both
    // files parse, so neither is set aside as corrupt.
    for (const std::string id : {"Gone", "Ember"}) {
        ShopWorld& w = Reload();
        std::ofstream(folder / "COLOR") << R"({"ShopCategoryItem":3,"SavedItemID":")" << id << R"("})";
        w.Build();
        EXPECT_EQ(w.Selected(ShopCategoryItem::COLOR), "Royal") << id;
        EXPECT_EQ(FigureColour(), Color::Hex(0x2F7DE1)) << id;
        EXPECT_FALSE(std::filesystem::exists(folder / "COLOR.corrupt")) << id;
    }
    // The fixture's world is now the one of the last pass, so its log speaks of Ember.
    EXPECT_TRUE(world->log.Has(LogLevel::Warning, {"COLOR", "Ember", "not unlocked", "default"}));
    EXPECT_NE(FileText(folder / "COLOR").find(R"({"ShopCategoryItem":3,"SavedItemID":"Royal"})"),
              std::string::npos);
}

TEST_F(ShopTest, ALockedItemIsPreviewedNotSavedAndClosingTheShopPutsTheSavedOneBack) {
    world->Build();
    ASSERT_TRUE(world->Tap("ShopButton"));
    const std::string saved = FileText(folder / "COLOR");
    ShopItem* ember = world->Find("Ember");
    world->Tap("Tab_COLOR");
    ASSERT_TRUE(world->Tap("Ember"));
    // Selecting a locked item makes it the category's current one all the same; what it must not
    // do is reach the save file compared below.
    EXPECT_EQ(world->Selected(ShopCategoryItem::COLOR), "Ember");
    EXPECT_EQ(FigureColour(), Color::Hex(0xF2542D)); // tried on
    EXPECT_FALSE(ember->IsUnlocked());
    EXPECT_EQ(FileText(folder / "COLOR"), saved);
    EXPECT_EQ(world->haptics.Kinds().back(), HapticKind::LightImpact);

    ASSERT_TRUE(world->Tap("CloseShopButton"));
    // Closing goes back to what is saved, so the preview does not outlive the shop.
    EXPECT_EQ(world->Selected(ShopCategoryItem::COLOR), "Royal");
    EXPECT_EQ(FigureColour(), Color::Hex(0x2F7DE1));
    EXPECT_TRUE(world->Shown(UIPanelName::TITLE_SCREEN));
    EXPECT_FALSE(world->Shown(UIPanelName::SHOP));
}

TEST_F(ShopTest, TabsShowOnePageAtATimeAndPaintTheChosenTab) {
    world->Build();
    ASSERT_TRUE(world->Tap("ShopButton"));
    auto page = [&](ShopCategoryItem type) {
        return world->Category(type)->GameObject().ActiveInHierarchy();
    };
    auto tabColour = [&](const std::string& name) {
        return world->Element(name)->GetComponent<Image>()->color;
    };
    EXPECT_TRUE(page(ShopCategoryItem::HAT));
    EXPECT_FALSE(page(ShopCategoryItem::COLOR));

    ASSERT_TRUE(world->Tap("Tab_COLOR"));
    EXPECT_TRUE(page(ShopCategoryItem::COLOR));
    EXPECT_FALSE(page(ShopCategoryItem::HAT));
    EXPECT_FALSE(page(ShopCategoryItem::ANIMATION));
    EXPECT_EQ(world->shop->CurrentCategorySelected(), world->Category(ShopCategoryItem::COLOR));
    EXPECT_EQ(tabColour("Tab_COLOR"), world->shop->_tabSelectedColor);
    EXPECT_EQ(tabColour("Tab_HAT"), world->shop->_tabUnselectedColor);
    // The hat page's buttons went with it; the colour page's are there to press.
    EXPECT_FALSE(world->Tap("PartyHat"));
    EXPECT_TRUE(world->Tap("Leaf"));
}

TEST_F(ShopTest, TheTitlesShopButtonOpensTheShopWithItsStageAndBackLeadsToTheTitle) {
    world->Build();
    Transform* stage = world->figure->GetTransform().Find("ShopStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->Object().ActiveSelf());

    ASSERT_TRUE(world->Tap("ShopButton"));
    EXPECT_TRUE(world->Shown(UIPanelName::SHOP));
    EXPECT_FALSE(world->Shown(UIPanelName::TITLE_SCREEN));
    EXPECT_TRUE(stage->Object().ActiveSelf());
    // Three items are owned from the start, one in each category, out of nine: those three and the
    // six that are for sale.
    EXPECT_EQ(world->Element("ShopProgress")->GetComponent<Text>()->text, "03/09");

    ASSERT_TRUE(world->Tap("CloseShopButton"));
    EXPECT_TRUE(world->Shown(UIPanelName::TITLE_SCREEN));
    EXPECT_FALSE(stage->Object().ActiveSelf());
}

// Developer keys: the up arrow on the figure opens the shop, P on the key manager the treasure room.
TEST_F(ShopTest, TheUpArrowOpensTheShopAndPTheTreasureRoom) {
    world->Build();
    TR_KeyManager::Instance(); // the game's scene has one, on the managers' object
    int shopOpened = 0;
    int roomOpened = 0;
    Subscription a = ShopManager::OnShopOpenedEvent.Subscribe([&] { ++shopOpened; });
    Subscription b = TR_KeyManager::OnChestRoomOpenedEvent.Subscribe([&] { ++roomOpened; });
    HeadlessInput& keys = world->engine.GetSystem<HeadlessInput>();

    keys.PressKey(KeyCode::UpArrow);
    world->Seconds(0.1f);
    // The 0.1 s spans several updates, so a count of exactly 1 also shows that one press is not
    // taken again in the next update.
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(roomOpened, 0);
    EXPECT_TRUE(world->Shown(UIPanelName::SHOP));

    keys.PressKey(KeyCode::P);
    world->Seconds(0.1f);
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(roomOpened, 1);
}

TEST_F(ShopTest, TheFigureDancesTheChosenDanceAndStandsStillAgainAfterIt) {
    ShopWorld::Own("Spin");
    world->Build();
    FigureDance* dance = world->figure->GameObject().GetComponentInChildren<FigureDance>();
    ASSERT_NE(dance, nullptr);
    // The default's dance has to be over before the rest pose is taken, or a pose from the middle
    // of the bow would be compared later.
    world->Seconds(dance->duration); // the default's bow at the start
    const Quat rest = dance->GetTransform().LocalRotation();
    world->Find("Spin")->Select();
    world->Step();
    EXPECT_EQ(world->figure->_animationWinTrigger, "Spin");
    EXPECT_EQ(dance->Playing(), "Spin");
    world->Seconds(dance->duration * 0.5f);
    EXPECT_NE(dance->GetTransform().LocalRotation(), rest);
    // Together with the half before it this makes one and a half durations, which is past the end
    // of the dance.
    world->Seconds(dance->duration);
    EXPECT_EQ(dance->Playing(), "");
    EXPECT_EQ(dance->GetTransform().LocalRotation(), rest);
}

struct PriceCase {
    std::vector<std::string> alsoOwned;
    int price;
};

class ShopPriceTest : public ShopTest, public ::testing::WithParamInterface<PriceCase> {};

// Prices 100, 200, 300, 400: the items owned from the start count, and the last price holds.
TEST_P(ShopPriceTest, ThePriceFollowsTheItemsOwned) {
    for (const std::string& id : GetParam().alsoOwned)
        ShopWorld::Own(id);
    ShopContent content = ShopWorld::SmallCatalogue();
    content._unlockPrice = {100, 200, 300, 400};
    world->Build(content);
    EXPECT_EQ(world->shop->CurrentUnlockPrice(), GetParam().price);
    ASSERT_TRUE(world->Tap("ShopButton"));
    world->Seconds(0.6f);
    EXPECT_EQ(world->Element("UnlockPrice")->GetComponent<Text>()->text, std::to_string(GetParam().price));
}

// The price is the one at the number of owned items less one: with the three from the start it is
// the third, 300, and with Ember the fourth, 400. Six owned would be past the end of the list, so
// the last price stands.
INSTANTIATE_TEST_SUITE_P(Cases, ShopPriceTest,
                         ::testing::Values(PriceCase{{}, 300}, PriceCase{{"Ember"}, 400},
                                           PriceCase{{"Ember", "Leaf", "Spin"}, 400}),
                         test::NamedBy([](const PriceCase& c) {
                             std::string owned;
                             for (const std::string& id : c.alsoOwned)
                                 owned += " " + id;
                             return "also owning" + (owned.empty() ? std::string(" nothing") : owned);
                         }));

class ShopUnlockTest : public ShopTest {
  protected:
    FakeAnalytics analytics;
    // The scope refers to analytics, so it is declared after it and ends before it.
    AnalyticsService::Scope analyticsScope{analytics};
    std::vector<std::string> unlocked;
    // Fills unlocked through this, so it stands after that list: members go in reverse order, and
    // the subscription ends before the list it writes to.
    Subscription onUnlocked = ShopManager::OnItemUnlocked.Subscribe(
        [this](ShopItem* item) { unlocked.push_back(item->UniqueID()); });

    int Owned() const { return world->shop->UnlockedItems(); }
    bool UnlockPressable() {
        return world->Element("UnlockRandomButton")->GetComponent<Button>()->interactable;
    }
    void OpenShop() { ASSERT_TRUE(world->Tap("ShopButton")); }
    std::string Notice() { return world->Element("UnlockNotice")->GetComponent<Text>()->text; }
};

TEST_F(ShopUnlockTest, WithoutGoldEnoughThePressShakesTheButtonSaysSoAndPaysNothing) {
    // One short of the price of 300.
    world->Build(ShopWorld::SmallCatalogue(), 299);
    OpenShop();
    world->Seconds(0.6f);
    Button* button = world->Element("UnlockRandomButton")->GetComponent<Button>();
    // The button wears its disabled colour while it stays interactable, because a disabled button
    // would not take the press that explains the refusal.
    EXPECT_EQ(button->normalColor, button->disabledColor) << "it looks off";
    EXPECT_TRUE(world->Element("UnlockPrice")->ActiveInHierarchy());
    EXPECT_EQ(Notice(), "");
    const Vec3 rest = button->GetTransform().LocalPosition();
    world->haptics.Clear();

    ASSERT_TRUE(world->Tap("UnlockRandomButton")) << "it takes the press, to say why it cannot draw";
    // Three updates in, the shake is under way; the resting place was noted before the press to
    // compare with.
    world->Step(3);
    EXPECT_NE(button->GetTransform().LocalPosition(), rest) << "it shakes";
    EXPECT_EQ(Notice(), "NOT ENOUGH GOLD");
    ASSERT_FALSE(world->haptics.Kinds().empty());
    EXPECT_EQ(world->haptics.Kinds().back(), HapticKind::Warning);
    world->Seconds(4);
    EXPECT_EQ(button->GetTransform().LocalPosition(), rest);
    EXPECT_EQ(Notice(), "") << "the notice goes";
    EXPECT_EQ(world->gold->totalCurrency, 299);
    EXPECT_EQ(Owned(), 3);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(world->shop->CanInteract());
}

// Nothing the button could draw: it is off, its price hidden, and it says why.
TEST_F(ShopUnlockTest, WithNothingToDrawTheButtonIsOffAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        bool perCategory;
        std::string notice;
    };
    // The six items that are not owned from the start, so owning them all leaves no ordinary item
    // to draw.
    const std::vector<std::string> sold = {"PartyHat", "Crown", "Spin", "Hop", "Ember", "Leaf"};
    const Case cases[] = {
        {"everything owned", sold, false, "EVERYTHING OWNED"},
        {"only the mystery hat left", sold, false, "THE REST ARE WON IN GIFTS"},
        {"the hats' page complete", {"PartyHat", "Crown"}, true, "THIS PAGE IS COMPLETE"},
    };
    for (const Case& c : cases) {
        ShopWorld& w = Reload();
        for (const std::string& id : c.owned)
            ShopWorld::Own(id);
        ShopContent content = ShopWorld::SmallCatalogue();
        content._unlockRandomPerCategories = c.perCategory;
        if (c.notice == "THE REST ARE WON IN GIFTS") {
            // Halo joins the catalogue here without being owned. As a mystery item it is not for
            // sale, so the draw has no candidate although one item is still locked.
            ShopContent::Item halo = ShopWorld::Hat("Halo", "Crown", 0xFFFFFF);
            halo.isMystery = true;
            content.categories[0].items.push_back(halo);
        }
        w.Build(content, 1000);
        OpenShop();
        w.Seconds(0.6f);
        EXPECT_FALSE(UnlockPressable()) << c.what;
        const auto* unlocker = w.Element("UnlockRandomButton")->GetComponent<BUTTON_TryUnlockRandom>();
        EXPECT_FALSE(unlocker->m_PriceDisplayer->GameObject().ActiveSelf()) << c.what;
        EXPECT_FALSE(unlocker->m_PriceIcon->ActiveSelf()) << c.what;
        EXPECT_EQ(Notice(), c.notice) << c.what;
        // Called directly, since the button no longer takes a press: the shop itself has to refuse
        // and keep the gold.
        w.shop->TryUnlockRandom();
        EXPECT_EQ(w.gold->totalCurrency, 1000) << c.what;
    }
}

// The payment and the prize reach the store together as the draw starts: a game ended in the
// middle of the draw (on a phone: the app swiped away) keeps both.
TEST_F(ShopUnlockTest, ThePaymentAndThePrizeAreStoredBeforeTheDrawAnimates) {
    const std::filesystem::path file = folder / "prefs.sqlite3";
    // A store on disk takes the place of the world's own before Build, and is made current, so
    // that the gold and the ownership of this run go to a file that can be opened again.
    world->store = PreferenceStore::Open(file);
    PreferenceStore::SetCurrent(world->store.get());
    world->Build(ShopWorld::SmallCatalogue(), 700);
    OpenShop();
    world->Seconds(0.6f);
    ASSERT_TRUE(world->Tap("UnlockRandomButton"));
    world->Seconds(1);
    ASSERT_FALSE(world->shop->CanInteract()) << "the draw is still running";
    // The draw's winner is the first of the shuffled candidates, so it is known before the
    // animation reaches it.
    const std::string prize = world->shop->_unlockableItems.front()->UniqueID();
    // On the screen nothing is won yet: the prize still reads and looks locked.
    EXPECT_EQ(Owned(), 3);
    EXPECT_TRUE(world->Find(prize)->_lockedImage->ActiveSelf());
    EXPECT_TRUE(unlocked.empty());

    // The world goes while the draw still runs, so nothing that happens at its end can add to the
    // store.
    world.reset(); // the game stops here
    const auto stored = PreferenceStore::Open(file);
    // 700 less the price of 300: the payment is in the file although the draw did not finish.
    EXPECT_EQ(stored->GetInt(CurrencyManager::CurrencyAmountKey, -1), 400);
    // Just the prize has a 1 under its key; a candidate that was merely tried on must not be
    // stored as owned.
    for (const char* id : {"PartyHat", "Crown", "Spin", "Hop", "Ember", "Leaf"})
        EXPECT_EQ(stored->GetInt(std::string("SHOP_") + id, 0), id == prize ? 1 : 0) << id;
}

// A draw that lands on another page than the one shown shows the prize there, highlighted; the
// pages it passed over wear and highlight their own items again, not the locked ones it tried on.
TEST_F(ShopUnlockTest, ADrawLandingOnAnotherPageShowsThePrizeThereAndDropsItsPreviews) {
    // With both hats owned the candidates are Spin, Hop, Ember and Leaf, so the draw cannot land
    // on the HAT page that is open.
    ShopWorld::Own("PartyHat");
    ShopWorld::Own("Crown");
    world->Build(ShopWorld::SmallCatalogue(), 700);
    OpenShop();
    world->Seconds(0.6f);
    ASSERT_EQ(world->shop->CurrentCategorySelected()->ShopItemCategory(), ShopCategoryItem::HAT);
    ASSERT_TRUE(world->Tap("UnlockRandomButton"));
    ASSERT_EQ(world->shop->randomMoves, 8); // each of the four candidates tried on twice
    world->Seconds(3.5f);
    ASSERT_EQ(unlocked.size(), 1u);
    ShopItem* prize = world->Find(unlocked.front());
    ItemCategory* home = prize->_parentCategory.Get();
    EXPECT_EQ(world->shop->CurrentCategorySelected(), home);
    EXPECT_TRUE(home->GameObject().ActiveSelf());
    EXPECT_EQ(home->CurrentlySelectedItem(), prize);
    EXPECT_EQ(Notice(), prize->DisplayName() + " UNLOCKED");
    // Of the two pages with candidates, the one the draw did not land on.
    const ShopCategoryItem other = home->ShopItemCategory() == ShopCategoryItem::COLOR
                                       ? ShopCategoryItem::ANIMATION
                                       : ShopCategoryItem::COLOR;
    ItemCategory* passed = world->Category(other);
    for (ItemCategory* category : {home, passed})
        for (const Ref<ShopItem>& item : category->Items()) {
            // On both pages the current item alone may have the selected colour; a card still
            // highlighted from a try-on would fail here.
            const bool current = item.Get() == category->CurrentlySelectedItem();
            EXPECT_EQ(item->ButtonBackground->color, current ? item->SelectedColor : item->DeselectedColor)
                << item->UniqueID();
        }
    EXPECT_EQ(world->Selected(other), other == ShopCategoryItem::COLOR ? "Royal" : "Bow");
    if (other == ShopCategoryItem::COLOR) {
        EXPECT_EQ(FigureColour(), Color::Hex(0x2F7DE1));
    }
}

TEST_F(ShopUnlockTest, ADrawRunsOverTheCandidatesAndUnlocksAndEquipsTheOneItLandsOn) {
    world->Build(ShopWorld::SmallCatalogue(), 700);
    OpenShop();
    world->Seconds(0.6f);
    ASSERT_TRUE(UnlockPressable());
    std::set<std::string> triedOn;
    // Notes the current item of each category at each update of the shop. Defaults get in as well,
    // so the check further down asks whether the candidates are in the set, not whether it equals
    // them.
    Subscription update = ShopManager::OnShopUpdateEvent.Subscribe([&] {
        for (ShopCategoryItem type :
             {ShopCategoryItem::HAT, ShopCategoryItem::ANIMATION, ShopCategoryItem::COLOR})
            triedOn.insert(world->Selected(type));
    });

    ASSERT_TRUE(world->Tap("UnlockRandomButton"));
    // The 300 are taken in the press itself, while the count of owned items stays at 3 until the
    // draw lands.
    EXPECT_EQ(world->gold->totalCurrency, 400);
    EXPECT_FALSE(world->shop->CanInteract());
    // Two moves per candidate, capped at ten: four candidates give 8 and three give 6 in the other
    // draws, while six would give 12.
    EXPECT_EQ(world->shop->randomMoves, 10); // six candidates: the draw's ten moves, not twelve
    world->shop->TryUnlockRandom();          // a press while it runs does nothing
    world->Seconds(0.6f);
    EXPECT_FALSE(UnlockPressable());
    EXPECT_EQ(world->gold->totalCurrency, 400);
    EXPECT_EQ(Owned(), 3);

    world->Seconds(3);
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked.front(), world->shop->_unlockableItems.front()->UniqueID());
    EXPECT_EQ(Owned(), 4);
    EXPECT_TRUE(world->shop->CanInteract());
    // Ten moves over six candidates are enough to pass each one at least once.
    for (const Ref<ShopItem>& candidate : world->shop->_unlockableItems)
        EXPECT_TRUE(triedOn.count(candidate->UniqueID())) << candidate->UniqueID() << " was never tried on";
    ShopItem* prize = world->Find(unlocked.front());
    EXPECT_TRUE(prize->IsUnlocked());
    EXPECT_EQ(prize->_parentCategory->CurrentlySelectedItem(), prize);
    const std::string file(EnumName(prize->_parentCategory->ShopItemCategory()));
    // The quotes keep an id from matching as part of a longer one.
    EXPECT_NE(FileText(folder / file).find("\"" + unlocked.front() + "\""), std::string::npos);
    EXPECT_EQ(world->Element("ShopProgress")->GetComponent<Text>()->text, "04/09");
    // It stays equipped when the shop is closed.
    ASSERT_TRUE(world->Tap("CloseShopButton"));
    // Closing puts back the saved item, and the draw has saved the prize, so it stays.
    EXPECT_EQ(prize->_parentCategory->CurrentlySelectedItem(), prize);
}

TEST_F(ShopUnlockTest, PerCategoryAPageWithOneLockedItemUnlocksItAtOnce) {
    // Royal is owned from the start and Ember is given, so Leaf is the one locked item of the
    // COLOR page.
    ShopWorld::Own("Ember");
    ShopContent content = ShopWorld::SmallCatalogue();
    content._unlockRandomPerCategories = true;
    world->Build(content, 1000);
    OpenShop();
    ASSERT_TRUE(world->Tap("Tab_COLOR"));
    world->shop->TryUnlockRandom();
    // With a single candidate there is nothing to run over: the item is unlocked inside the call,
    // with no time stepped.
    EXPECT_EQ(unlocked, std::vector<std::string>{"Leaf"});
    EXPECT_TRUE(world->shop->CanInteract());
    EXPECT_EQ(world->Selected(ShopCategoryItem::COLOR), "Leaf");
    EXPECT_EQ(world->gold->totalCurrency, 700);

    // The page is complete now: nothing more is sold on it, though the other pages have some.
    world->shop->TryUnlockRandom();
    EXPECT_EQ(world->gold->totalCurrency, 700);
    EXPECT_TRUE(world->log.Has(LogLevel::Warning, {"NO MORE ITEMS TO UNLOCK IN THIS SECTION"}));
}

TEST_F(ShopUnlockTest, PerCategoryAPageOfThreeDrawsSixMovesAndLandsOnTheFirstOfTheShuffle) {
    ShopContent content = ShopWorld::SmallCatalogue();
    content._unlockRandomPerCategories = true;
    // Plum makes three locked colours with Ember and Leaf, so the draw has three candidates and
    // twice as many moves.
    content.categories[2].items.push_back(ShopWorld::Colour("Plum", 0x8E5BD8));
    world->Build(content, 1000);
    OpenShop();
    ASSERT_TRUE(world->Tap("Tab_COLOR"));
    world->shop->TryUnlockRandom();
    EXPECT_EQ(world->shop->randomMoves, 6);
    world->Seconds(3.2f);
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked.front(), world->shop->_unlockableItems.front()->UniqueID());
    // The draw ends on index 0 of the shuffled list, which agrees with the first candidate being
    // the one unlocked.
    EXPECT_EQ(world->shop->lastT, 0);
}

TEST_F(ShopUnlockTest, WithEverythingOwnedThePressIsReportedAndCostsNothing) {
    for (const char* id : {"PartyHat", "Crown", "Spin", "Hop", "Ember", "Leaf"})
        ShopWorld::Own(id);
    world->Build(ShopWorld::SmallCatalogue(), 1000);
    world->shop->TryUnlockRandom();
    EXPECT_EQ(world->gold->totalCurrency, 1000);
    EXPECT_TRUE(unlocked.empty());
    // The whole list is compared, so the press reports once and sends no other design event.
    EXPECT_EQ(analytics.DesignIds(), std::vector<std::string>{"ALL ITEMS ARE UNLOCKED"});
}

TEST_F(ShopTest, MysteryHatsAreNotSoldAreOfferedToTheGiftsAndTheChestsAndJoinTheListOnceWon) {
    for (const char* id : {"PartyHat", "Crown", "Spin", "Hop", "Ember", "Leaf"})
        ShopWorld::Own(id);
    ShopContent content = ShopWorld::SmallCatalogue();
    ShopContent::Item mystery = ShopWorld::Hat("Halo", "Crown", 0xFFFFFF);
    mystery.isMystery = true;
    // Placed second in the catalogue, so that its place behind the other hats at the end comes
    // from being won later and not from the catalogue's order.
    content.categories[0].items.insert(content.categories[0].items.begin() + 1, mystery);
    world->Build(content, 1000);
    ASSERT_TRUE(world->Tap("ShopButton"));
    EXPECT_EQ(world->Element("Halo"), nullptr);

    // Everything the list shows is owned: the button sells nothing, the hat stays for the gifts.
    world->shop->TryUnlockRandom();
    world->Seconds(4);
    EXPECT_EQ(world->gold->totalCurrency, 1000);
    ASSERT_EQ(world->shop->NotUnlockedMysteryItem().size(), 1u);
    // Halo is the one locked hat left, so the random choice can give nothing else.
    ShopItem_Spawnable* best = world->shop->GetRandomItemNotUnlocked(ShopCategoryItem::HAT);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->UniqueID(), "Halo");
    EXPECT_FALSE(best->IsUnlocked()); // the chest unlocks it, not the question

    best->Unlock();
    EXPECT_TRUE(world->shop->NotUnlockedMysteryItem().empty());
    EXPECT_EQ(world->shop->GetRandomItemNotUnlocked(ShopCategoryItem::HAT), nullptr);
    EXPECT_TRUE(world->log.Has(LogLevel::Warning, {"NO MORE SKINS TO UNLOCK IN CATEGORY HAT"}));
    // Won, it is in the list to wear, after the hats that were there before.
    ASSERT_TRUE(world->Tap("Halo"));
    EXPECT_EQ(world->Selected(ShopCategoryItem::HAT), "Halo");
    // Three hats come before it, each taking 220 + 20, which puts Halo at 720.
    EXPECT_EQ(world->Element("Halo")->GetComponent<RectTransform>()->AnchoredPosition(),
              Vec2(3 * (220 + 20), 0));
}

TEST_F(ShopTest, ResettingTheShopDeletesEverySaveFileAndTheNextSceneStartsFromTheDefaults) {
    ShopWorld::Own("Leaf");
    world->Build();
    world->Find("Leaf")->Select();
    world->shop->ResetShopPrefs();
    for (const char* file : {"HAT", "ANIMATION", "COLOR"})
        EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
    ShopWorld& next = Reload();
    // Leaf is owned again, so wearing Royal can only come from the deleted save and not from a
    // missing ownership.
    ShopWorld::Own("Leaf");
    next.Build();
    EXPECT_EQ(next.Selected(ShopCategoryItem::COLOR), "Royal");
}

// An item with a model of its own: locked, its preview is a bare silhouette (no materials); the
// stage shows the model when it is chosen; unlocked, the preview gets its materials back.
TEST(EquipableItemTest, ALockedPreviewHasNoMaterialsUntilUnlockedAndTheStageShowsTheChosenModel) {
    test::TempFolder folder;
    test::ScreenWorld world;
    DataFolder data(folder.Path());
    DataFolder::SetCurrent(&data);
    Scene& scene = world.engine.GetScene();
    const Prefab model("Banner", [](Scene& s) {
        SceneObject* o = s.CreateObject("Banner");
        o->AddComponent<MeshRenderer>(MeshFactory::Box(),
                                      Material::Create("BannerCloth", Color::Hex(0xF2542D)));
        return o;
    });
    SceneObject* root = scene.CreateObject("Shop");
    // Kept inactive while the parts are wired together, so the item and the category wake up with
    // their fields set.
    root->SetActive(false);
    auto* stage = scene.CreateObject("Stage", &root->GetTransform())->AddComponent<ShopPreviewDisplayer>();
    SceneObject* previewParent = scene.CreateObject("PreviewParent", &root->GetTransform());
    auto* category = scene.CreateObject("Page", &root->GetTransform())->AddComponent<ItemCategory>();
    category->_itemCategory = ShopCategoryItem::HAT;
    auto* item = scene.CreateObject("BannerItem", &root->GetTransform())->AddComponent<EquipableItem>();
    item->EquipableItemPreviewParent = previewParent;
    item->EquipableItemGO = model;
    category->_items.emplace_back(item);
    // Counts the materials of the single live preview mesh and gives -1 when there is not exactly
    // one, so 0 means a model without materials and not a missing model. Objects on their way out
    // are left out, or a replaced preview would count as a second mesh.
    auto materials = [&] {
        std::vector<MeshRenderer*> meshes = previewParent->GetComponentsInChildren<MeshRenderer>(true);
        std::erase_if(meshes, [](MeshRenderer* m) { return m->GameObject().IsDestroying(); });
        return meshes.size() == 1 ? meshes.front()->MaterialCount() : -1;
    };
    root->SetActive(true);
    world.Step();
    EXPECT_EQ(materials(), 0);

    item->SetShopItemCategory(category);
    item->Select();
    ASSERT_EQ(stage->GetTransform().Children().size(), 1u);
    EXPECT_EQ(stage->GetTransform().Children().front()->Object().name, "Banner");

    item->Unlock();
    EXPECT_EQ(materials(), 1);
    // The folder is a local of this test, so the pointer to it must not stay behind when the test
    // ends.
    DataFolder::SetCurrent(nullptr);
}

} // namespace
} // namespace ps
