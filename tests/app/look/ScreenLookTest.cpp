// The screens' widgets in the real window: gold drawn as coins, the versus intro's names and
// points clear of its emblem, and on every screen the words on one line each, inside the window
// and clear of each other. Screenshots go with the look tests' (look-screenshots).
#include "app/look/WindowedGame.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::WindowedGame;

Color At(const PngImage& picture, Vec2 p) {
    const int x = std::clamp(static_cast<int>(p.x), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(p.y), 0, picture.height - 1);
    const PngImage::Pixel px = picture.At(x, y);
    return Color(px.r / 255.0f, px.g / 255.0f, px.b / 255.0f, 1);
}

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) * 255;
}

// Gold whatever its light: red well over blue, green between them.
bool Golden(const Color& c) {
    return c.r > 0.45f && c.r - c.b > 0.3f && c.g > c.b + 0.1f && c.g < c.r + 0.02f;
}

int CountNear(const PngImage& picture, const UIRect& r, const Color& colour, float tolerance) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.min.y));
         y < std::min(picture.height, static_cast<int>(r.Max().y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.min.x));
             x < std::min(picture.width, static_cast<int>(r.Max().x)); ++x)
            if (Distance(At(picture, {static_cast<float>(x), static_cast<float>(y)}), colour) < tolerance)
                ++n;
    return n;
}

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

UIPanel* Current() {
    return UIController::Instance ? UIController::Instance->CurrentPanel() : nullptr;
}
bool Showing(UIPanelName name) {
    UIPanel* panel = Current();
    return panel && panel->PanelName == name;
}

// A coin, not a square: gold across its middle, its box's corners outside it, a darker rim
// at its edge than its face, and a shine lighter than the face on its upper left.
void ExpectCoin(const PngImage& picture, const UIRect& coin) {
    SCOPED_TRACE("the coin at " + std::to_string(coin.min.x) + ", " + std::to_string(coin.min.y));
    ASSERT_GT(coin.size.x, 20);
    const Vec2 c = coin.Center();
    const float r = coin.size.x * 0.5f;
    const Color face = At(picture, c + Vec2(r * 0.55f, r * 0.3f));
    const Color rim = At(picture, c + Vec2(r * 0.9f, 0));
    EXPECT_TRUE(Golden(face)) << "face " << face.r << " " << face.g << " " << face.b;
    EXPECT_TRUE(Golden(rim)) << "rim " << rim.r << " " << rim.g << " " << rim.b;
    EXPECT_LT(rim.r + rim.g, face.r + face.g - 0.1f) << "the rim is darker than the face";
    int cornersGold = 0;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        if (Golden(At(picture, c + corner * (r * 0.82f)))) ++cornersGold;
    EXPECT_EQ(cornersGold, 0) << "the box's corners lie outside a round coin";
    float shine = 0;
    for (float dx = -0.3f; dx <= -0.1f; dx += 0.05f)
        for (float dy = -0.3f; dy <= -0.1f; dy += 0.05f) {
            const Color p = At(picture, c + Vec2(dx, dy) * (r * 2));
            shine = std::max(shine, p.r + p.g + p.b);
        }
    EXPECT_GT(shine, face.r + face.g + face.b + 0.3f) << "a shine on the upper left";
}

// Where the words of a label are drawn (screen pixels): the box round its lines, turned with
// its rectangle.
UIRect InkBox(const Text& text) {
    const TextLayout layout = text.Layout();
    const RectTransform& rt = text.Rect();
    Vec2 lo(1e9f), hi(-1e9f);
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 tl = line.localTopLeft;
        for (Vec2 corner : {tl, tl + Vec2(line.width, 0), tl + Vec2(0, -layout.lineHeight),
                            tl + Vec2(line.width, -layout.lineHeight)}) {
            const Vec2 p = rt.LocalToScreen(corner);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    return UIRect{lo, hi - lo};
}

// Every label with words showing under these objects (and not parked off the screen) is on
// one line that fits its box, inside the window, and clear of the others.
void ExpectTextsClear(WindowedGame& game, const std::vector<std::string>& roots, const PngImage& picture) {
    struct Shown {
        std::string name;
        UIRect ink;
    };
    std::vector<Shown> shown;
    const UIRect window{{0, 0}, {static_cast<float>(picture.width), static_cast<float>(picture.height)}};
    for (const std::string& rootName : roots) {
        SceneObject* root = game.Find(rootName);
        ASSERT_NE(root, nullptr) << rootName;
        if (!root->ActiveInHierarchy()) continue;
        for (Text* text : root->GetComponentsInChildren<Text>()) {
            if (!text->GameObject().ActiveInHierarchy() || text->text.empty() || text->color.a <= 0) continue;
            const UIRect ink = InkBox(*text);
            if (!Overlap(ink, window)) continue; // a banner waiting off the screen
            const std::string name = rootName + "/" + text->GameObject().name + " \"" + text->text + "\"";
            const TextLayout layout = text->Layout();
            EXPECT_TRUE(layout.fits) << name << " does not fit its box";
            EXPECT_EQ(layout.lines.size(), 1u) << name;
            EXPECT_TRUE(ink.min.x >= 0 && ink.min.y >= 0 && ink.Max().x <= window.size.x &&
                        ink.Max().y <= window.size.y)
                << name << " runs off the window";
            shown.push_back({name, ink});
        }
    }
    EXPECT_GE(shown.size(), 2u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t k = i + 1; k < shown.size(); ++k)
            EXPECT_FALSE(Overlap(shown[i].ink, shown[k].ink)) << shown[i].name << " and " << shown[k].name;
}

// The player's name as long as the badge lets it be, in the widest letter.
const std::string LongName(12, 'W');

void NameThePlayer(WindowedGame& game) {
    PlayerPrefs::SetString("KEY_PlayerName", LongName);
    game.Engine().GetScene().RequestReload();
    game.Step();
}

TEST(ScreenLookTest, TheTitleAndMatchmakingKeepTheirWordsApartAndTheGoldIsACoin) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 21);
    NameThePlayer(game);
    game.Seconds(1.0);
    ASSERT_TRUE(Showing(UIPanelName::TITLE_SCREEN));
    const PngImage title = game.Shot("21-title-long-name");
    ExpectCoin(title, game.RectOf("GoldDisplayCoin"));
    ExpectTextsClear(game, {"TitleScreen", "GoldDisplay"}, title);

    game.Bot("perfect");
    ASSERT_TRUE(game.Until(
        [&] { return game.Find("LookingText") && game.Find("Matchmaking")->ActiveInHierarchy(); }, 10));
    game.Seconds(0.4);
    ExpectTextsClear(game, {"TitleScreen"}, game.Shot("22-matchmaking"));
}

TEST(ScreenLookTest, TheVersusIntroShowsBothNamesAndPointsClearOfItsEmblem) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 22);
    NameThePlayer(game);
    game.Bot("perfect");
    ASSERT_TRUE(game.Until(
        [&] {
            SceneObject* upper = game.Find("VS_Upper");
            SceneObject* emblem = game.Find("VS_Emblem");
            return upper && emblem && upper->ActiveInHierarchy() && emblem->ActiveInHierarchy() &&
                   std::abs(upper->GetTransform().LocalPosition().y) < 1 &&
                   emblem->GetTransform().LocalScale().x < 1.01f;
        },
        30));
    const PngImage picture = game.Shot("23-versus-long-name");

    // The emblem lands from 1.4 times its size: nothing may lie under it at its largest.
    UIRect emblem = game.RectOf("VS_Emblem");
    const Vec2 centre = emblem.Center();
    emblem.size *= 1.4f;
    emblem.min = centre - emblem.size * 0.5f;
    for (const char* name : {"VS_UpperName", "VS_UpperPoints", "VS_LowerName", "VS_LowerPoints"}) {
        SCOPED_TRACE(name);
        const Text& text = *game.Find(name)->GetComponent<Text>();
        ASSERT_FALSE(text.text.empty());
        const UIRect ink = InkBox(text);
        EXPECT_FALSE(Overlap(ink, emblem));
        EXPECT_GT(CountNear(picture, ink, text.color, 50), 60) << "its words are drawn";
    }
    EXPECT_EQ(game.Find("VS_LowerName")->GetComponent<Text>()->text, LongName);
    ExpectTextsClear(game, {"VersusIntro"}, picture);

    // The word on the emblem in strong white on its dark core.
    const UIRect word = InkBox(*game.Find("VS_EmblemText")->GetComponent<Text>());
    EXPECT_GT(CountNear(picture, word, Color::White(), 40), 300) << "the VS in white";
    const Color core = game.Find("VS_EmblemCore")->GetComponent<Image>()->color;
    EXPECT_LT(Distance(At(picture, {word.min.x - 4, word.Center().y}), core), 20) << "on the dark core";
}

TEST(ScreenLookTest, TheMatchHudAndTheVictoryKeepTheirWordsApart) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 23);
    game.Bot("perfect");
    // The player's move on a face-down board, the banners gone: the HUD alone over the board.
    auto hudOnly = [&] {
        if (!Showing(UIPanelName::GAMEPLAY) || !GameManager::Instance->IsYouTurn()) return false;
        BoardManager* board = BoardManager::instance;
        if (!board || board->listTilesAvailable.size() < 4) return false;
        for (Tile* tile : Alive(board->listTilesAvailable))
            if (tile->FaceUp()) return false;
        for (const char* banner : {"TurnPlayer", "TurnOpponent", "RoundBanner"}) {
            const UIRect r = game.RectOf(banner);
            if (r.Max().x > 0 && r.min.x < 540) return false;
        }
        return true;
    };
    ASSERT_TRUE(game.Until(hudOnly, 60));
    ExpectTextsClear(game, {"Gameplay"}, game.Shot("24-hud"));

    ASSERT_TRUE(game.Until([] { return Showing(UIPanelName::LEVEL_SUCCESS); }, 1800))
        << "the match did not end";
    game.StopBot();
    ASSERT_TRUE(game.Until(
        [&] {
            SceneObject* collect = game.Find("CollectButton");
            return collect && collect->ActiveInHierarchy() && collect->GetTransform().LocalScale().x > 0.999f;
        },
        20));
    const PngImage victory = game.Shot("25-victory");
    ExpectCoin(victory, game.RectOf("GoldBoxCoin"));
    ExpectCoin(victory, game.RectOf("GoldDisplayCoin"));
    ExpectTextsClear(game, {"SuccessScreen", "GoldDisplay"}, victory);
}

} // namespace
} // namespace ps
