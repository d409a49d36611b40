// The rewards' screens in the real window: the mystery gift screen with a full gauge and opened,
// and the treasure room, their words each on one line, inside the window and clear of each other while
// they show together. Screenshots go with the look tests' (look-screenshots).
#include "app/look/WindowedGame.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/MysteryManager.h"
#include "rewards/RewardsRoute.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_ChestManager.h"
#include "rewards/TR_KeyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

using test::WindowedGame;

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

bool Showing(UIPanelName name) {
    UIPanel* panel = UIController::Instance ? UIController::Instance->CurrentPanel() : nullptr;
    return panel && panel->PanelName == name;
}

// The box round a label's drawn lines, in screen pixels.
UIRect InkBox(const Text& text) {
    const TextLayout layout = text.Layout();
    const RectTransform& rt = text.Rect();
    Vec2 lo(1e9f), hi(-1e9f);
    for (const TextLayout::Line& line : layout.lines)
        for (Vec2 corner : {line.localTopLeft, line.localTopLeft + Vec2(line.width, -layout.lineHeight)}) {
            const Vec2 p = rt.LocalToScreen(corner);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    return UIRect{lo, hi - lo};
}

void ExpectTextsClear(WindowedGame& game, const std::string& rootName, const PngImage& picture) {
    SceneObject* root = game.Find(rootName);
    ASSERT_NE(root, nullptr) << rootName;
    const UIRect window{{0, 0}, {static_cast<float>(picture.width), static_cast<float>(picture.height)}};
    std::vector<std::pair<std::string, UIRect>> shown;
    for (Text* text : root->GetComponentsInChildren<Text>()) {
        if (!text->GameObject().ActiveInHierarchy() || text->text.empty()) continue;
        const UIRect ink = InkBox(*text);
        if (ink.size.x < 1 || ink.size.y < 1) continue; // a button shrunk away
        const std::string name = text->GameObject().name + " \"" + text->text + "\"";
        const TextLayout layout = text->Layout();
        EXPECT_TRUE(layout.fits) << name << " does not fit its box";
        EXPECT_EQ(layout.lines.size(), 1u) << name;
        EXPECT_TRUE(ink.min.x >= 0 && ink.min.y >= 0 && ink.Max().x <= window.size.x &&
                    ink.Max().y <= window.size.y)
            << name << " runs off the window";
        shown.emplace_back(name, ink);
    }
    EXPECT_GE(shown.size(), 2u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t k = i + 1; k < shown.size(); ++k)
            EXPECT_FALSE(Overlap(shown[i].second, shown[k].second))
                << shown[i].first << " and " << shown[k].first;
}

TEST(RewardsLookTest, TheGiftScreenAndTheTreasureRoomKeepTheirWordsApart) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 31);
    // Four levels won and two keys held: the next win fills the gauge and completes the set.
    PlayerPrefs::SetInt("LM_CurrentLevel", 4);
    PlayerPrefs::SetInt(TR_KeyManager::CURRENT_TREASURE_KEY_NUMBER_KEY, 2);
    game.Engine().GetScene().RequestReload();
    game.Step();
    game.Seconds(0.5);
    ASSERT_NE(RewardsRoute::Instance, nullptr);
    RewardsRoute::Instance->AfterWin();
    ASSERT_TRUE(Showing(UIPanelName::MYSTERY));
    game.Seconds(2.5);
    ExpectTextsClear(game, "MysteryScreen", game.Shot("31-mystery-gift-full"));
    // Opened (its ad watched): the hat won, pictured and named.
    game.Find("MysteryUnlockButton")->SetActive(false); // as the ad's reward takes it away
    MysteryManager::Instance()->UnlockMysteryGift();
    game.Seconds(1.5);
    ASSERT_NE(game.Find("MysteryPrizeName"), nullptr);
    EXPECT_TRUE(game.Find("MysteryPrizeName")->ActiveInHierarchy());
    ExpectTextsClear(game, "MysteryScreen", game.Shot("31-mystery-gift-opened"));

    TR_KeyManager::Instance()->OpenChestRoom();
    game.Seconds(0.5);
    ASSERT_TRUE(Showing(UIPanelName::TREASURE_ROOM));
    ExpectTextsClear(game, "TreasureRoom", game.Shot("32-treasure-room"));

    // Every chest opened: the gold amounts and the hat where the chests stood, the way home.
    for (const Ref<TR_Chest>& chest : TR_ChestManager::Instance()->_allChests)
        chest->Action();
    game.Seconds(1.0);
    ASSERT_TRUE(TR_ChestManager::Instance()->AllChestsAreUnlocked());
    ExpectTextsClear(game, "TreasureRoom", game.Shot("33-treasure-room-opened"));
}

} // namespace
} // namespace ps
