#include "rewards/RewardsWorld.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rewards/TR_GameplayKeyDisplayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace ps {
namespace {

using test::RewardsWorld;

class RewardsTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::unique_ptr<RewardsWorld> world = std::make_unique<RewardsWorld>(folder.Path());
    int cases = 0;

    // A new world on a data folder of its own, for the next case of a table.
    void Fresh() {
        world.reset();
        const std::filesystem::path data = folder.Path() / std::to_string(++cases);
        std::filesystem::create_directories(data);
        world = std::make_unique<RewardsWorld>(data);
    }
    RewardsWorld& Built(int level, int keys = 0, const RewardsContent& content = RewardsWorld::Rewards()) {
        world->Build(level, keys, content);
        return *world;
    }
    // The gift screen presented and its gauge filled.
    void ShowGauge() {
        world->Gifts().DisplayMysteryPanel();
        world->Seconds(world->Gifts().mysteryAnimationTime + 0.5f);
    }
    int LinesWith(std::string_view text) const {
        int n = 0;
        for (const auto& line : world->log.lines)
            n += line.message.find(text) != std::string::npos;
        return n;
    }
    int HapticsOf(HapticKind kind) const {
        int n = 0;
        for (HapticKind k : world->haptics.Kinds())
            n += k == kind;
        return n;
    }
};

// The level drives the gauge: one step per level, full (and offering the gift) every
// totalStepsToGetGift levels, starting again after.
TEST_F(RewardsTest, EachLevelFillsTheGaugeOneStepAndAFullGaugeOffersTheGift) {
    struct Case {
        int steps;
        int levelIndex;
        const char* from;
        const char* to;
        float fill;
        bool full;
    };
    for (const Case c : {Case{5, 4, "80%", "100%", 1.0f, true}, Case{5, 5, "0%", "20%", 0.2f, false},
                         Case{3, 3, "0%", "33%", 1.0f / 3, false}, Case{3, 2, "67%", "100%", 1.0f, true},
                         // A step that is not a whole percent: the last one starts at 83.3 %.
                         Case{6, 5, "83%", "100%", 1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, level index " << c.levelIndex);
        Fresh();
        RewardsContent content = RewardsWorld::Rewards();
        content.mystery.totalStepsToGetGift = c.steps;
        Built(c.levelIndex, 0, content);

        world->Gifts().DisplayMysteryPanel();
        EXPECT_TRUE(world->Shown(UIPanelName::MYSTERY));
        EXPECT_EQ(world->Label("MysteryPercentage"), c.from);
        const int lightBefore = HapticsOf(HapticKind::LightImpact);
        world->Seconds(world->Gifts().mysteryAnimationTime + 0.5f);
        // A light tick every 0.2 s while the gauge fills.
        EXPECT_GE(HapticsOf(HapticKind::LightImpact) - lightBefore, 2);
        EXPECT_NEAR(world->GiftScreen().MysteryFillingImage()->FillAmount(), c.fill, 1e-3);
        EXPECT_EQ(world->Tappable("MysteryUnlockButton"), c.full);
        EXPECT_EQ(world->Tappable("MysteryContinueButton"), !c.full);
        EXPECT_TRUE(world->Tappable("MysteryNoThanksButton"));
        if (c.full)
            EXPECT_FALSE(world->Showing("MysteryPercentage"));
        else
            EXPECT_EQ(world->Label("MysteryPercentage"), c.to);
    }
}

TEST_F(RewardsTest, AGaugeGivenByTheCallerAtAHundredOffersTheGiftWhateverTheLevel) {
    Built(1);
    world->Gifts().DisplayMysteryPanel(100);
    world->Seconds(1.5f);
    EXPECT_TRUE(world->Tappable("MysteryUnlockButton"));
    EXPECT_TRUE(world->log.Has(LogLevel::Error, {"TOTAL MYSTERY GIFT 2"}));
}

// The unlock press opens the first mystery hat not owned: stored as opened at once, then after
// the shake and the squash the hat is unlocked, worn, shown in the shop and at the gift holder.
TEST_F(RewardsTest, OpeningAFullGiftUnlocksAndEquipsTheNextHiddenHat) {
    Built(4);
    ShowGauge();
    ASSERT_TRUE(world->Tap("MysteryUnlockButton"));
    world->WatchAd(); // the gift opens for a watched ad
    EXPECT_EQ(PlayerPrefs::GetInt(MysteryManager::LAST_GIFT_INDEX_COUNT, -1), 0);
    ShopItem* hat = world->Find("GiftHat1");
    ASSERT_NE(hat, nullptr);
    EXPECT_FALSE(hat->IsUnlocked());
    EXPECT_FALSE(world->Tappable("MysteryUnlockButton"));

    world->Seconds(1.5f);
    EXPECT_TRUE(hat->IsUnlocked());
    EXPECT_TRUE(PlayerPrefs::GetInt("SHOP_GiftHat1") == 1);
    EXPECT_EQ(world->Selected(ShopCategoryItem::HAT), "GiftHat1");
    EXPECT_TRUE(hat->GameObject().ActiveSelf());
    EXPECT_FALSE(world->Find("GiftHat2")->IsUnlocked());
    EXPECT_EQ(world->Gifts()._mysteryGiftHolder->GetTransform().Children().size(), 1u);
    EXPECT_TRUE(world->Showing("MysteryPreview"));
    EXPECT_EQ(world->GiftScreen().PreviewImage()->GetComponent<Image>()->sprite, "ShopPicture_GiftHat1");
    EXPECT_TRUE(world->Showing("MysteryPrizeName"));
    EXPECT_EQ(world->GiftScreen().PreviewName()->text, "GIFTHAT1");
    EXPECT_EQ(HapticsOf(HapticKind::Success), 1);
    EXPECT_TRUE(world->Tappable("MysteryContinueButton"));
    EXPECT_EQ(world->Gifts().GiftOnOffer(), world->Find("GiftHat2"));
}

// An ad closed before its reward opens nothing: the gift stays closed and on offer, and the
// button comes back with the next ad for another try.
TEST_F(RewardsTest, ASkippedAdLeavesTheGiftClosedAndTheButtonForAnotherTry) {
    Built(4);
    ShowGauge();
    ASSERT_TRUE(world->Tap("MysteryUnlockButton"));
    world->ads.Close(world->ads.rewardedEvents, RewardsWorld::RewardedUnit);
    world->Seconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(MysteryManager::LAST_GIFT_INDEX_COUNT, -1), -1);
    EXPECT_FALSE(world->Find("GiftHat1")->IsUnlocked());
    EXPECT_EQ(world->Gifts().GiftOnOffer(), world->Find("GiftHat1"));

    world->ads.FinishLoad(world->ads.rewardedEvents, RewardsWorld::RewardedUnit);
    world->Seconds(0.5f);
    ASSERT_TRUE(world->Tap("MysteryUnlockButton"));
    world->WatchAd();
    EXPECT_EQ(PlayerPrefs::GetInt(MysteryManager::LAST_GIFT_INDEX_COUNT, -1), 0);
}

// The index counts the gift as opened when the opening starts; the hat itself is only handed
// over at the reveal, so a game left meanwhile offers the same hat again rather than losing it.
TEST_F(RewardsTest, LeavingDuringTheOpeningCountsTheGiftButKeepsTheHatOnOffer) {
    Built(4);
    ShowGauge();
    ASSERT_TRUE(world->Tap("MysteryUnlockButton"));
    world->WatchAd(); // the gift opens for a watched ad
    world->Seconds(0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(MysteryManager::LAST_GIFT_INDEX_COUNT, -1), 0);

    world->Gifts().DisplayMysteryPanel();
    EXPECT_EQ(world->Gifts().currentMysteryGiftIndex, 1);
    EXPECT_EQ(world->Gifts().GiftOnOffer(), world->Find("GiftHat1"));
}

TEST_F(RewardsTest, WithNoGiftLeftTheScreenReportsItsEventAndTheNextGameStarts) {
    struct Case {
        bool withPercentage;
        const char* event;
    };
    for (const Case c :
         {Case{false, "NoMoreMysteryGiftToUnlock"}, Case{true, "No More Mystery Gift To Unlock."}}) {
        SCOPED_TRACE(c.event);
        Fresh();
        RewardsWorld::Own("GiftHat1");
        RewardsWorld::Own("GiftHat2");
        Built(4);
        if (c.withPercentage)
            world->Gifts().DisplayMysteryPanel(100);
        else
            world->Gifts().DisplayMysteryPanel();
        EXPECT_EQ(world->analytics.DesignIds(), std::vector<std::string>{c.event});
        EXPECT_TRUE(world->log.Has(LogLevel::Error,
                                   {"No more Mystery Gift to unlock -> current mystery gift index = 0"}));
        EXPECT_EQ(world->game->retries, 1);
        // Nothing is offered: the unlock asked for anyway gives nothing.
        world->Gifts().UnlockMysteryGift();
        EXPECT_TRUE(world->log.Has(LogLevel::Error, {"NO MYSTERY GIFT IN MYSTERY GIFT ARRAY"}));
        EXPECT_EQ(PlayerPrefs::GetInt(MysteryManager::LAST_GIFT_INDEX_COUNT, -1), -1);
    }
}

TEST_F(RewardsTest, KeysAreAddedUpToTheMaximumOnlyStoredWhenSpentOrSaved) {
    Built(1, 2);
    TR_KeyManager& keys = world->Keys();
    int raised = 0;
    Subscription counting = TR_KeyManager::OnKeyUsedEvent.Subscribe([&] { ++raised; });
    EXPECT_EQ(keys.CurrentKeyNumber(), 2);

    keys.AddKey(3);
    EXPECT_EQ(keys.CurrentKeyNumber(), 3);
    EXPECT_TRUE(keys.canOpenChestRoom());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(RewardsWorld::StoredKeys(), 2) << "added keys are not stored by themselves";

    keys.AddKey(1);
    EXPECT_EQ(keys.CurrentKeyNumber(), 3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(world->log.Has(LogLevel::Error, {"Can't add more key : current key number would be higher"}));

    for (int expected : {2, 1, 0}) {
        keys.UseKey();
        EXPECT_EQ(RewardsWorld::StoredKeys(), expected);
    }
    EXPECT_FALSE(keys.HasKeyLeft());
    keys.UseKey();
    EXPECT_EQ(keys.CurrentKeyNumber(), 0);
    EXPECT_EQ(raised, 4);
    EXPECT_TRUE(world->log.Has(LogLevel::Error, {"Can't use any key : current key number = 0"}));

    keys.AddKey(0);
    EXPECT_EQ(raised, 5) << "a refused add raises nothing, an add of none below the maximum does";
    keys.AddKey(2);
    keys.SaveKeyPrefab();
    EXPECT_EQ(RewardsWorld::StoredKeys(), 2);
}

// The road on the title: captioned as the keys, a lit step and its key per key held, the newest
// key popping in from three times its size, and the chest step lit by a full set.
TEST_F(RewardsTest, TheRoadShowsTheKeysHeldAndHidesWithTheShop) {
    Built(1, 1);
    TR_RoadToChestRoomOverlay& road = *world->road;
    ASSERT_TRUE(world->Showing("KeyRoadCaption"));
    EXPECT_EQ(world->Element("KeyRoadCaption")->GetComponent<Text>()->text, "KEYS");
    const auto* key = world->engine.GetSystem<SpriteLibrary>().Find(road._trophysEnabled[0]->sprite);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->drawing, ProceduralPicture::Drawing::Key);
    const Color lit = road._roadStepEnabledColor;
    const Color dark = road._roadStepDisabledColor;
    world->Keys().AddKey(1);
    Image& trophy1 = *road._trophysEnabled[1];
    EXPECT_NEAR(trophy1.GetTransform().LocalScale().x, 3, 1e-4);
    world->Seconds(0.5f);
    EXPECT_NEAR(trophy1.GetTransform().LocalScale().x, 1, 1e-4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(road._roadStepsFill[i]->color, i < 2 ? lit : dark) << i;
        EXPECT_EQ(road._trophysEnabled[i]->Enabled(), i < 2) << i;
    }
    EXPECT_EQ(road._finalStepFill->color, dark);
    world->Keys().AddKey(1);
    EXPECT_EQ(road._finalStepFill->color, lit);

    world->shop->OpenShop();
    world->Step();
    EXPECT_FALSE(road.GameObject().ActiveSelf());
    ASSERT_TRUE(world->Tap("CloseShopButton"));
    EXPECT_TRUE(road.GameObject().ActiveSelf());
}

// A full set of keys: three chests, one holding a hat not owned and two holding gold; each
// chest tapped spends a key and gives what it holds, and the last one leaves only the way home.
TEST_F(RewardsTest, ChestsOpenedWithKeysGiveGoldOrAHatAndTheRoomEndsWithTheWayHome) {
    Built(1, 3);
    world->Keys().OpenChestRoom();
    world->Step();
    ASSERT_TRUE(world->Shown(UIPanelName::TREASURE_ROOM));
    EXPECT_FALSE(world->road->GameObject().ActiveSelf());
    EXPECT_EQ(world->Keys().CurrentKeyNumber(), 3);
    ASSERT_NE(world->ChestOf(ChestType::Skin), nullptr);
    EXPECT_EQ(world->Room()._allChests.size(), 3u);
    EXPECT_EQ(world->Room()._bestRewardSpawn->GetTransform().Children().size(), 2u); // model, picture
    EXPECT_TRUE(world->Showing("KeysLeft"));
    // Over the chests the best reward shows as its picture, turning, with its name.
    ShopItem_Spawnable* best = world->ChestOf(ChestType::Skin)->SkinToUnlock();
    Image* standPicture = world->Room()._bestRewardPicture.Get();
    ASSERT_TRUE(world->Showing("BestRewardPicture"));
    EXPECT_EQ(standPicture->sprite, "ShopPicture_" + best->UniqueID());
    EXPECT_EQ(world->Room()._bestRewardName->text, best->DisplayName());
    EXPECT_TRUE(world->Showing("BestRewardName"));
    const Quat facing = standPicture->GetTransform().LocalRotation();
    world->Seconds(1);
    const float turned =
        glm::degrees(glm::angle(glm::inverse(facing) * standPicture->GetTransform().LocalRotation()));
    EXPECT_NEAR(turned, TR_ChestManager::BestRewardTurnSpeed, 2) << "degrees in a second";

    TR_Chest* gold = world->ChestOf(ChestType::Money);
    ASSERT_NE(gold, nullptr);
    const int total = world->gold->totalCurrency;
    ASSERT_TRUE(world->Tap(gold->_chestVisual->name));
    world->Seconds(0.6f);
    EXPECT_TRUE(gold->HasBeenRecolted());
    EXPECT_EQ(world->gold->totalCurrency, total + 50);
    EXPECT_TRUE(world->log.Has(LogLevel::Error, {"Collected 50Money"}));
    EXPECT_EQ(RewardsWorld::StoredKeys(), 2);
    EXPECT_EQ(HapticsOf(HapticKind::HeavyImpact), 1);
    EXPECT_FALSE(world->Tappable(gold->_chestVisual->name)) << "the opened chest is gone";
    // Asked again (a second tap's animation ending), the opened chest gives nothing more.
    gold->Action();
    world->Seconds(0.6f);
    EXPECT_EQ(world->gold->totalCurrency, total + 50);
    EXPECT_EQ(world->Keys().CurrentKeyNumber(), 2);

    TR_Chest* skin = world->ChestOf(ChestType::Skin);
    ShopItem_Spawnable* hat = skin->SkinToUnlock();
    ASSERT_TRUE(world->Tap(skin->_chestVisual->name));
    world->Seconds(0.6f);
    EXPECT_TRUE(hat->IsUnlocked());
    EXPECT_EQ(PlayerPrefs::GetInt(hat->Key_Unlocked()), 1);
    EXPECT_TRUE(world->log.Has(LogLevel::Error, {"Collected Skin"}));
    EXPECT_EQ(skin->_skinDisplayerOffset->GetTransform().Children().size(), 1u);
    // Where the chest stood: the hat's picture and its name.
    EXPECT_EQ(skin->_skinPicture->sprite, "ShopPicture_" + hat->UniqueID());
    EXPECT_TRUE(skin->_skinName->GameObject().ActiveSelf());
    EXPECT_EQ(skin->_skinName->text, hat->DisplayName());
    // The hat shows alone: no layer of the gold coin over it.
    for (Image* layer : skin->_moneyIcon->GameObject().GetComponentsInChildren<Image>(true))
        EXPECT_FALSE(layer->Enabled()) << layer->GameObject().name;

    EXPECT_FALSE(world->Tappable("TreasureHomeButton"));
    ASSERT_TRUE(world->Tap(world->ChestOf(ChestType::Money)->_chestVisual->name));
    world->Seconds(0.6f);
    EXPECT_TRUE(world->Room().AllChestsAreUnlocked());
    EXPECT_FALSE(world->Tappable("MoreKeysButton"));
    EXPECT_FALSE(world->Tappable("TreasureNoThanksButton"));
    EXPECT_FALSE(world->Showing("KeysLeft"));
    ASSERT_TRUE(world->Tap("TreasureHomeButton"));
    EXPECT_EQ(world->game->retries, 1);
}

// However many chests the content asks for (one to six), each has a place of its own: apart from
// the others, on the screen, under the best reward's name and over the keys.
TEST_F(RewardsTest, EveryChestCountIsLaidOutWithTheChestsApartAndClearOfTheStandAndTheKeys) {
    auto rect = [](SceneObject* o) { return RectTransform::Of(*o).ScreenRect(); };
    for (int count = 1; count <= 6; ++count) {
        SCOPED_TRACE(count);
        Fresh();
        RewardsContent content = RewardsWorld::Rewards();
        content.chests.chestCount = count;
        Built(1, 3, content);
        world->Keys().OpenChestRoom();
        world->Step();
        const UIRect name = rect(&world->Room()._bestRewardName->GameObject());
        const UIRect keys = rect(world->Element("RoomKey_0"));
        std::vector<UIRect> spots;
        for (int i = 0; i < count; ++i) {
            const UIRect spot = rect(world->Element("ChestSpot_" + std::to_string(i)));
            EXPECT_TRUE(spot.min.x >= 0 && spot.Max().x <= 1080) << i;
            EXPECT_GT(spot.min.y, name.Max().y) << i;
            EXPECT_LT(spot.Max().y, keys.min.y) << i;
            for (const UIRect& other : spots)
                EXPECT_FALSE(spot.min.x < other.Max().x && other.min.x < spot.Max().x &&
                             spot.min.y < other.Max().y && other.min.y < spot.Max().y)
                    << i << " lies over another";
            spots.push_back(spot);
        }
        // Tapped where it shows, each chest opens.
        ASSERT_TRUE(world->Tap("Chest_" + std::to_string(count - 1)));
        world->Seconds(0.6f);
        EXPECT_TRUE(world->Room()._allChests.back()->HasBeenRecolted());
    }
}

// More chests than keys: once the keys run out a chest tapped does nothing, and the room offers
// more keys or the way out.
TEST_F(RewardsTest, WithoutKeysAChestStaysClosedUntilMoreKeysAreGiven) {
    RewardsContent content = RewardsWorld::Rewards();
    content.chests.chestCount = 4;
    Built(1, 0, content);
    world->Keys().OpenChestRoom();
    world->Step();
    EXPECT_EQ(world->Keys().CurrentKeyNumber(), 3) << "the room gives a full set";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(world->Tap("Chest_" + std::to_string(i)));
        world->Seconds(0.6f);
    }
    EXPECT_EQ(world->Keys().CurrentKeyNumber(), 0);
    EXPECT_TRUE(world->Tappable("MoreKeysButton"));
    EXPECT_TRUE(world->Tappable("TreasureNoThanksButton"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(world->Element("RoomKey_" + std::to_string(i))->GetComponent<Image>()->Enabled()) << i;

    const int total = world->gold->totalCurrency;
    const int opened = LinesWith("CALLED CHEST ACTION B");
    ASSERT_TRUE(world->Tap("Chest_3"));
    world->Seconds(0.6f);
    TR_Chest& last = *world->Room()._allChests[3];
    EXPECT_FALSE(last.HasBeenRecolted());
    EXPECT_EQ(world->gold->totalCurrency, total);
    EXPECT_EQ(LinesWith("CALLED CHEST ACTION B"), opened);
    EXPECT_EQ(last._chestVisual->GetTransform().LocalScale().x, 1) << "it keeps its place";

    ASSERT_TRUE(world->Tap("MoreKeysButton"));
    world->WatchAd(); // three keys for a watched ad
    EXPECT_EQ(world->Keys().CurrentKeyNumber(), 3);
    EXPECT_TRUE(world->Showing("KeysLeft"));
    ASSERT_TRUE(world->Tap("Chest_3"));
    world->Seconds(0.6f);
    EXPECT_TRUE(last.HasBeenRecolted());
    EXPECT_TRUE(world->Tappable("TreasureHomeButton"));
}

// Between games: the win's gold collected, its key added and shown on the gift screen, the
// gauge, and on to the next game; with the key that completes the set, the treasure room comes
// before it.
TEST_F(RewardsTest, AfterAWinTheKeyAndTheGiftScreenLeadToTheNextGameOrTheTreasureRoom) {
    struct Case {
        int keys;
        bool room;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys held");
        Fresh();
        Built(2, c.keys);
        world->controller->ShowPanelInstantly(UIPanelName::LEVEL_SUCCESS);
        world->success->InitSuccess(nullptr, 10);
        ASSERT_TRUE(world->TapWhenReady("CollectButton"));
        world->Seconds(SuccessPanel::DelayNextGame + 0.1f);
        ASSERT_TRUE(world->Shown(UIPanelName::MYSTERY));
        EXPECT_EQ(world->Label("KeyCount"), std::to_string(c.keys + 1) + " / 3");
        EXPECT_EQ(RewardsWorld::StoredKeys(), c.keys + 1);
        EXPECT_EQ(world->game->retries, 0);

        ASSERT_TRUE(world->TapWhenReady("MysteryContinueButton"));
        world->Step();
        if (!c.room) {
            EXPECT_EQ(world->game->retries, 1);
            continue;
        }
        ASSERT_TRUE(world->Shown(UIPanelName::TREASURE_ROOM));
        EXPECT_EQ(world->game->retries, 0);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(world->Tap("Chest_" + std::to_string(i)));
            world->Seconds(0.6f);
        }
        ASSERT_TRUE(world->TapWhenReady("TreasureHomeButton"));
        EXPECT_EQ(world->game->retries, 1);
        EXPECT_EQ(RewardsWorld::StoredKeys(), 0);
    }
}

} // namespace
} // namespace ps
