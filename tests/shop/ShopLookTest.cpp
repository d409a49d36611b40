// The shop in the real window: opened from the title's button, it leaves the player's figure in
// sight on its stage, and a colour chosen in the list shows on the figure at once.
#include "app/bots/BotInput.h"
#include "app/look/WindowedGame.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "shop/CurrencyManager.h"
#include "shop/EquipedItemsDisplayer.h"
#include "shop/ShopManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace ps {
namespace {

using test::WindowedGame;

bool Showing(UIPanelName name) {
    UIPanel* panel = UIController::Instance ? UIController::Instance->GetRegisteredPanel(name) : nullptr;
    return panel && panel->GameObject().ActiveInHierarchy();
}

Color At(const PngImage& picture, Vec3 p) {
    const PngImage::Pixel px = picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return Color(px.r / 255.0f, px.g / 255.0f, px.b / 255.0f, 1);
}

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) * 255;
}

bool Press(WindowedGame& game, const std::string& button) {
    BotInput bot(game.Engine());
    if (!bot.TapButton(button)) return false;
    return game.Until([&] { return !bot.Busy(); }, 2);
}

TEST(ShopLookTest, TheShopLeavesTheFigureInSightAndItWearsTheColourChosen) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 31);
    game.Seconds(1.0);
    ASSERT_TRUE(Showing(UIPanelName::TITLE_SCREEN));
    game.Shot("31-title-shop-button");
    ASSERT_TRUE(Press(game, "ShopButton"));
    game.Seconds(0.5);
    ASSERT_TRUE(Showing(UIPanelName::SHOP));

    SceneObject* figure = game.Find("PlayerFigure");
    ASSERT_NE(figure, nullptr);
    SceneObject* torso = game.Find("Torso");
    ASSERT_NE(torso, nullptr);
    const Vec3 at = WindowedGame::OnScreen(torso->GetTransform().Position());
    const PngImage shop = game.Shot("32-shop-hats");
    ASSERT_GT(at.z, 0);
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < shop.width && at.y < shop.height) << at.x << ", " << at.y;
    // Drawn where it stands and not covered by the shop's cards.
    EXPECT_GT(Distance(At(shop, at), At(game.DrawWithout({figure}), at)), 30);

    ASSERT_TRUE(Press(game, "Tab_COLOR"));
    ASSERT_TRUE(Press(game, "Ember"));
    game.Seconds(0.5);
    const Color worn = At(game.Shot("33-shop-colour-tried-on"), at);
    EXPECT_GT(worn.r, worn.b + 0.2f) << "the torso is not the Ember red: " << worn.r << " " << worn.g << " "
                                     << worn.b;

    // Without gold the unlock button says so over itself; with gold a draw names what it gave.
    Text* notice = game.Find("UnlockNotice")->GetComponent<Text>();
    ASSERT_TRUE(Press(game, "UnlockRandomButton"));
    game.Seconds(0.5);
    EXPECT_EQ(notice->text, "NOT ENOUGH GOLD");
    game.Shot("34-shop-not-enough-gold");
    EXPECT_TRUE(notice->Layout().fits);
    CurrencyManager::Instance->AddCurrency(500, 0);
    game.Seconds(2.5);
    ASSERT_TRUE(Press(game, "UnlockRandomButton"));
    game.Seconds(4);
    EXPECT_THAT(notice->text, testing::EndsWith(" UNLOCKED"));
    EXPECT_TRUE(notice->Layout().fits);
    game.Shot("35-shop-draw-landed");
}

} // namespace
} // namespace ps
