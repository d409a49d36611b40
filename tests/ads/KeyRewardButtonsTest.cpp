#include "AdsWorld.h"
#include "ads/TR_GoToChestRoomRewardButton.h"
#include "ads/TR_MoreKeysRewardedButton.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/TR_KeyManager.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// Both key buttons give three keys for a watched ad, up to the room's maximum, and switch
// themselves off until the next ad is ready.
template <class B> void WatchedAdGivesKeys(int keysHeld, int keysAfter) {
    AdsWorld w;
    PlayerPrefs::SetInt("CurrentTreasureKeyNumber", keysHeld);
    MonetizationManager* m = w.ReadyController();
    SceneObject* o = w.Object("KeysButton");
    Button* press = o->AddComponent<Button>();
    auto* b = o->AddComponent<B>();
    b->buttonPlay = press;
    w.Step();
    ASSERT_TRUE(w.Interactable(b));

    m->ShowRewarded("MoreKeys", b);
    w.ads.Watch(AdsWorld::Rewarded);
    w.Step(2);
    EXPECT_EQ(TR_KeyManager::Instance()->_currentKeyNumber, keysAfter);
    EXPECT_FALSE(w.Interactable(b));
    EXPECT_TRUE(w.Reported("Rewarded:Watched:MoreKeys"));
}

TEST(KeyRewardButtons, AWatchedAdGivesThreeKeysUpToTheMaximum) {
    WatchedAdGivesKeys<TR_MoreKeysRewardedButton>(0, 3);
    WatchedAdGivesKeys<TR_MoreKeysRewardedButton>(3, 3);
    WatchedAdGivesKeys<TR_GoToChestRoomRewardButton>(1, 3);
}

} // namespace
} // namespace ps::test
