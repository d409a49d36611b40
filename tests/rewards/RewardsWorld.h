#pragma once
// The rewards between games as the scene builds them, on a ShopWorld: a small shop whose hats
// include two mystery hats, the gold display, a title screen with the road of keys, the success
// screen, the mystery gift screen and the treasure room from a rewards content, the key
// manager and the route between games. The match controller is never switched on: its next
// game is counted (RecordingGameManager). The stored level, keys and gold are set before
// Build(); analytics events are recorded.
#include "ads/MonetizationManager.h"
#include "app/content/RewardsContent.h"
#include "app/ui/ResultScreens.h"
#include "app/ui/RewardsScreens.h"
#include "match/LevelManager.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/ui/Text.h"
#include "rewards/MysteryItemPannel.h"
#include "rewards/MysteryManager.h"
#include "rewards/RewardsRoute.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_ChestManager.h"
#include "rewards/TR_KeyManager.h"
#include "rewards/TR_RoadToChestRoomOverlay.h"
#include "screens/SuccessPanel.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopWorld.h"
#include "support/MatchScreensWorld.h"
#include "support/TempFolder.h"

#include <string>

namespace ps::test {

class RewardsWorld : public ShopWorld {
  public:
    static ShopContent Catalogue() {
        ShopContent c = SmallCatalogue();
        ShopContent::Item first = Hat("GiftHat1", "TopHat", 0x2E2F3A);
        first.isMystery = true;
        ShopContent::Item second = Hat("GiftHat2", "Helmet", 0xAEB6C4);
        second.isMystery = true;
        c.categories[0].items.push_back(first);
        c.categories[0].items.push_back(second);
        return c;
    }
    static RewardsContent Rewards() {
        RewardsContent r;
        r.mystery.mysteryAnimationTime = 0.5f;
        r.chests._possibleMoneyAmoutInChests = {50};
        return r;
    }

    static constexpr const char* RewardedUnit = "unit-rewarded";

    FakeAnalytics analytics;
    AnalyticsService::Scope analyticsScope{analytics};
    // The gift's unlock and the room's more keys are rewarded ads: a controller on a fake service
    // with a rewarded ad ready.
    FakeAdService ads;
    AdService::Scope adsScope{ads};
    RecordingGameManager* game = nullptr;
    LevelManager* levels = nullptr;
    SuccessPanel* success = nullptr;
    RewardsScreens::Built rewards;
    TR_RoadToChestRoomOverlay* road = nullptr;

    explicit RewardsWorld(const std::filesystem::path& dataRoot) : ShopWorld(dataRoot) {}
    ~RewardsWorld() {
        MonetizationManager::rewardedButtons.clear();
        if (GameManager::Instance == game) GameManager::Instance = nullptr;
    }

    // `level` is the stored level counter (LevelManager's CurrentLevelIndex).
    void Build(int level, int keys = 0, const RewardsContent& content = Rewards(),
               const ShopContent& shopContent = Catalogue()) {
        PlayerPrefs::SetInt(LevelManager::Key_CurrentLevel, level);
        if (keys) PlayerPrefs::SetInt(TR_KeyManager::CURRENT_TREASURE_KEY_NUMBER_KEY, keys);
        Scene& scene = engine.GetScene();
        SceneObject* match = scene.CreateObject("Match");
        match->SetActive(false);
        game = match->AddComponent<RecordingGameManager>();
        GameManager::Instance = game;
        SceneObject* managers = scene.CreateObject("Managers");
        managers->SetActive(false);
        levels = managers->AddComponent<LevelManager>();
        MonetizationManager::rewardedButtons.clear();
        SceneObject* adsObject = scene.CreateObject("MonetizationManager");
        adsObject->SetActive(false);
        adsObject->AddComponent<MonetizationManager>()->rewardedAdUnitId = RewardedUnit;
        adsObject->SetActive(true);

        Transform& ui = controller->ScreenOffset->GetTransform();
        title = &AddPanel(UIPanelName::TITLE_SCREEN);
        SceneObject* menu = scene.CreateObject("Menu", &title->GetTransform());
        RectTransform::Of(*menu).Stretch();
        ShopScreen::AddShopButton(scene, menu->GetTransform(), shopContent);
        road = &RewardsScreens::AddRoad(scene, menu->GetTransform(), content);
        ShopScreen::Built built = ShopScreen::Build(scene, ui, shopContent, nullptr);
        controller->UIPanels.emplace_back(built.panel);
        shop = built.manager;
        ResultScreens::Success won = ResultScreens::BuildSuccess(scene, ui, {});
        success = won.panel;
        controller->UIPanels.emplace_back(success);
        rewards = RewardsScreens::Build(scene, ui, *managers, content);
        controller->UIPanels.emplace_back(rewards.mystery);
        controller->UIPanels.emplace_back(rewards.treasureRoom);
        success->afterCollect = [route = Ref<RewardsRoute>(rewards.route)] {
            if (route) route->AfterWin();
        };
        gold = &GoldDisplay::Build(scene, ui, *managers, {});
        managers->SetActive(true);
        Open();
        controller->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
        Step();
        ads.CompleteInitialization();
        ads.FinishLoad(ads.rewardedEvents, RewardedUnit);
        Seconds(0.5f); // the controller's next look finds the ad ready
    }
    // The rewarded ad asked for by a button is watched to its end.
    void WatchAd() {
        ads.Watch(RewardedUnit);
        Step(2);
        ads.FinishLoad(ads.rewardedEvents, RewardedUnit); // the next one, loaded
    }

    MysteryManager& Gifts() const { return *MysteryManager::Instance(); }
    MysteryItemPannel& GiftScreen() const { return *Gifts().MysteryItemPannel; }
    TR_KeyManager& Keys() const { return *TR_KeyManager::Instance(); }
    TR_ChestManager& Room() const { return *TR_ChestManager::Instance(); }
    std::string Label(const std::string& name) {
        SceneObject* o = Element(name);
        ps::Text* t = o ? o->GetComponent<ps::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // On screen: found among the elements shown.
    bool Showing(const std::string& name) {
        SceneObject* o = Element(name);
        return o && o->ActiveInHierarchy();
    }
    bool Tappable(const std::string& button) { return UiQuery(engine).IsTappable(button); }
    // Taps the button once it is there (it may still be growing in), within `seconds`.
    bool TapWhenReady(const std::string& button, float seconds = 3) {
        for (float t = 0; t < seconds; t += Frame) {
            if (Tappable(button)) {
                Seconds(0.5f); // let it finish growing, as a player would
                return Tap(button);
            }
            Step();
        }
        return false;
    }
    TR_Chest* ChestOf(ChestType type) const {
        for (const Ref<TR_Chest>& chest : Room()._allChests)
            if (chest->ChestType() == type && !chest->HasBeenRecolted()) return chest.Get();
        return nullptr;
    }
    static int StoredKeys() {
        return PlayerPrefs::GetInt(TR_KeyManager::CURRENT_TREASURE_KEY_NUMBER_KEY, -1);
    }
};

} // namespace ps::test
