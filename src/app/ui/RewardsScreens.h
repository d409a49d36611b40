#pragma once
// Builds the rewards' screens from rewards.json: the mystery gift screen (MYSTERY) with its gift,
// gauge, key counter and buttons, the treasure room (TREASURE_ROOM) with its chests, keys and
// ways out, and the road of keys on the title screen. The gift and the room's managers sit on
// their screens' objects; the key manager and the route between games on `managers`.
//
// Names the bots and tests look for: "MysteryUnlockButton", "MysteryContinueButton",
// "MysteryNoThanksButton", "MysteryPercentage", "KeyCounter"; "Chest_0" ... (each chest's body,
// the part tapped), "MoreKeysButton", "TreasureNoThanksButton", "TreasureHomeButton",
// "KeysLeft"; "KeyRoad".
#include "app/content/RewardsContent.h"

#include <functional>
#include <string>

namespace ps {

class Button;
class RewardsRoute;
class Scene;
class SceneObject;
class Transform;
class TR_RoadToChestRoomOverlay;
class UIPanel;

class RewardsScreens {
  public:
    RewardsScreens() = delete;

    struct Built {
        UIPanel* mystery = nullptr; // the caller lists both in the UIController's panels
        UIPanel* treasureRoom = nullptr;
        RewardsRoute* route = nullptr;
    };

    static Built Build(Scene& scene, Transform& parent, SceneObject& managers, const RewardsContent& content);
    // The road to the chest room in the title screen's menu view, between the title and the badge.
    static TR_RoadToChestRoomOverlay& AddRoad(Scene& scene, Transform& menuView,
                                              const RewardsContent& content);

    // A button whose reward comes once, after a rewarded ad: a rewarded button of kind B on it
    // (RewardedButton::Attach) that hides it with its reward, and the rewarded mark.
    template <class B> static void BindRewarded(Scene& scene, Button& button, const std::string& placement);
};

} // namespace ps
