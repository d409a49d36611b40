// The match's composition in the real window at every size a player may give it: from the top,
// the computer's card, its tower, the board, the player's tower and figure, the player's card
// and the ad banner's strip, none over another, for every board size of the content. Screen
// rectangles are computed from the scene (the towers' and the figure's meshes through the
// camera, the board's tray and its tiles, the cards, the banners and hints where they rest),
// and a picture of each case is kept for review (look-screenshots/layout-*).
#include "app/look/WindowedGame.h"
#include "app/scene/FigureTemplates.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "match/TilesManager.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh3D.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "presentation/GameplayPanel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::WindowedGame;

constexpr float Frame = WindowedGame::Frame;

struct Placed {
    std::string name;
    UIRect rect;
};

std::string Describe(const UIRect& r) {
    return "(" + std::to_string(static_cast<int>(r.min.x)) + ", " +
           std::to_string(static_cast<int>(r.min.y)) + ") to (" +
           std::to_string(static_cast<int>(r.Max().x)) + ", " + std::to_string(static_cast<int>(r.Max().y)) +
           ")";
}

// Overlap by more than half a pixel either way.
bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.Max().x - 0.5f && b.min.x < a.Max().x - 0.5f && a.min.y < b.Max().y - 0.5f &&
           b.min.y < a.Max().y - 0.5f;
}

bool Inside(const UIRect& inner, const UIRect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.Max().x <= outer.Max().x + 0.5f && inner.Max().y <= outer.Max().y + 0.5f;
}

// Every vertex of every drawn mesh under the object, through the camera.
UIRect Projected(SceneObject& root) {
    const Camera& camera = *Camera::Main();
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->GetMesh()) continue;
        for (const Vec3& v : r->GetMesh()->positions) {
            const Vec3 p = camera.WorldToScreenPoint(Vec3(r->WorldMatrix() * Vec4(v, 1)));
            lo = glm::min(lo, Vec2(p.x, p.y));
            hi = glm::max(hi, Vec2(p.x, p.y));
        }
    }
    return {lo, hi - lo};
}

UIPanel* Current() {
    return UIController::Instance ? UIController::Instance->CurrentPanel() : nullptr;
}
bool Showing(UIPanelName name) {
    UIPanel* panel = Current();
    return panel && panel->PanelName == name;
}

// At rest where it shows (x 0) for a few frames in a row: not passing through on its slide.
bool RestsShown(WindowedGame& game, const std::string& name, double seconds) {
    int still = 0;
    return game.Until(
        [&] {
            still = std::abs(game.Find(name)->GetTransform().LocalPosition().x) < 0.5f ? still + 1 : 0;
            return still >= 4;
        },
        seconds);
}

// Parked again: moved out and standing still.
bool Parked(WindowedGame& game, const std::string& name, double seconds) {
    float last = 0;
    int still = 0;
    return game.Until(
        [&] {
            const float x = game.Find(name)->GetTransform().LocalPosition().x;
            still = std::abs(x) > 500 && x == last ? still + 1 : 0;
            last = x;
            return still >= 3;
        },
        seconds);
}

// A round of that size laid out as the board does, its tiles slid in and face up, and the
// round's banner at rest over the face-up preview.
bool LayOutRound(WindowedGame& game, Vec2 size) {
    BoardManager& board = *BoardManager::instance;
    board.CancelInvoke(); // the previous round goes no further
    // The round of the content's table that has this size (its banner tells its number and its
    // damage), else a first round of this size (after which the table holds only that size);
    // the tutorial's rounds take their sizes from its own table.
    const std::vector<Vec2>& table =
        GameManager::Instance->isTutorial ? board.sizeBoardTutorial : board.sizeBoard;
    const auto at = std::find(table.begin(), table.end(), size);
    if (at != table.end()) {
        board.currentManche = static_cast<int>(at - table.begin()) + 1;
    } else {
        board.sizeBoard = {size};
        board.currentManche = 1;
    }
    board.InitBoard();
    game.Seconds(0.1 * static_cast<double>(size.x * size.y) + 0.6); // the tiles slide in one by one
    return RestsShown(game, "RoundBanner", 5);
}

class Layout {
  public:
    explicit Layout(WindowedGame& game) : game(game) {
        const Window& w = game.GetWindow();
        screen = {{0, 0}, {static_cast<float>(w.DrawableWidth()), static_cast<float>(w.DrawableHeight())}};
    }

    // The pieces that stay for the whole match.
    std::vector<Placed> Fixed() {
        GameManager& match = *GameManager::Instance;
        std::vector<Placed> out{{"the computer's tower", Projected(*match.opponents->modelTower)},
                                {"the player's tower", Projected(*match.player->modelTower)},
                                {"the player's figure", Projected(*Figure())},
                                {"the board", Projected(*game.Find("BoardBase"))}};
        // Each side's life bar lies on its card.
        for (const char* card : {"OpponentBadge", "PlayerBadge", "Timer", "MultiplierWindow",
                                 "OpponentEffects", "PlayerEffects"})
            out.push_back({card, Resting(card)});
        EXPECT_TRUE(Inside(Rect("OpponentLife"), Rect("OpponentBadge")));
        EXPECT_TRUE(Inside(Rect("PlayerLife"), Rect("PlayerBadge")));
        if (SceneObject* strip = game.Find("HouseBannerStrip"))
            out.push_back({"the ad banner", game.Ui().ScreenRectOf(*strip)});
        return out;
    }
    SceneObject* Figure() {
        return &GameManager::Instance->player->GetTransform().Find("PlayerFigure")->Object();
    }
    // A card where it rests, its slides left out (the timer is parked above the screen between
    // rounds).
    UIRect Resting(const std::string& name) {
        SceneObject& o = *game.Find(name);
        UIRect r = game.Ui().ScreenRectOf(o);
        const Vec3 offset = o.GetTransform().LocalPosition();
        const float scale = PixelsPerUnit();
        r.min.x -= offset.x * scale;
        r.min.y += offset.y * scale;
        return r;
    }
    float PixelsPerUnit() {
        const UIRect card = game.Ui().ScreenRectOf(*game.Find("PlayerBadge"));
        return card.size.x / game.Find("PlayerBadge")->GetComponent<RectTransform>()->Rect().size.x;
    }
    UIRect Rect(const std::string& name) { return game.Ui().ScreenRectOf(*game.Find(name)); }

    // The smallest tile of the round, across, on the screen.
    float SmallestTile() {
        float smallest = std::numeric_limits<float>::max();
        const float half = TilesManager::instance->TileBasicTemplate()->sizeTile.x * 0.5f;
        for (Tile* tile : Alive(BoardManager::instance->listTiles)) {
            const Vec3 centre = tile->model->GetTransform().Position();
            const Vec3 a = WindowedGame::OnScreen(centre - Vec3(half, 0, 0));
            const Vec3 b = WindowedGame::OnScreen(centre + Vec3(half, 0, 0));
            smallest = std::min(smallest, std::abs(b.x - a.x));
        }
        return smallest;
    }

    // Nothing over another, everything in the window, every tile on the board.
    void ExpectComposed(const std::vector<Placed>& pieces) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(Inside(pieces[i].rect, screen))
                << pieces[i].name << " runs off the window at " << Describe(pieces[i].rect);
            for (std::size_t k = i + 1; k < pieces.size(); ++k)
                EXPECT_FALSE(Overlap(pieces[i].rect, pieces[k].rect))
                    << pieces[i].name << " " << Describe(pieces[i].rect) << " and " << pieces[k].name << " "
                    << Describe(pieces[k].rect);
        }
        const UIRect board = Projected(*game.Find("BoardBase"));
        for (Tile* tile : Alive(BoardManager::instance->listTiles))
            EXPECT_TRUE(Inside(Projected(*tile->model), board)) << "a tile off the board";
    }

    WindowedGame& game;
    UIRect screen;
};

// Where a floating number shows: its block of text (about 0.62 of its size a character) through
// its own placement, which faces the camera.
UIRect NumberRect(const TextMesh3D& number) {
    const float height = number.characterSize;
    const Vec2 block{0.62f * height * static_cast<float>(number.text.size()), height};
    const Vec2 origin = number.BlockOrigin(block);
    const Mat4 toWorld = number.WorldMatrix();
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const Vec2 corner :
         {origin, origin + Vec2(block.x, 0), origin - Vec2(0, block.y), origin + Vec2(block.x, -block.y)}) {
        const Vec3 p = WindowedGame::OnScreen(Vec3(toWorld * Vec4(corner, 0, 1)));
        lo = glm::min(lo, Vec2(p.x, p.y));
        hi = glm::max(hi, Vec2(p.x, p.y));
    }
    return {lo, hi - lo};
}

struct Size {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

std::vector<Vec2> BoardSizes(WindowedGame&) {
    // Every size the content's rounds and tutorial rounds use, as the board holds them.
    std::vector<Vec2> sizes;
    BoardManager& board = *BoardManager::instance;
    for (const auto* table : {&board.sizeBoard, &board.sizeBoardTutorial})
        for (Vec2 s : *table)
            if (std::find(sizes.begin(), sizes.end(), s) == sizes.end()) sizes.push_back(s);
    return sizes;
}

// The bot presses play, then stops once the match's screen is up, with the ad banner's strip
// (the house ads load at once, before the first game).
bool ReachTheMatch(WindowedGame& game) {
    game.Bot("perfect");
    if (!game.Until([] { return Showing(UIPanelName::GAMEPLAY); }, 60)) return false;
    game.StopBot();
    return game.Until(
        [&] {
            SceneObject* strip = game.Find("HouseBannerStrip");
            return strip && strip->ActiveInHierarchy();
        },
        10);
}

class LayoutLookTest : public ::testing::TestWithParam<Size> {};

// At each window size: every board size, with the round's banner over its face-up preview and
// then a turn's banner, and the ad banner's strip at the bottom.
TEST_P(LayoutLookTest, EveryBoardSizeIsComposedWithNothingOverAnother) {
    const Size size = GetParam();
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 31, false, size.width, size.height);
    ASSERT_TRUE(ReachTheMatch(game));
    const std::vector<Vec2> sizes = BoardSizes(game);
    ASSERT_GE(sizes.size(), 3u);
    Layout layout(game);
    GameplayPanel& panel =
        *dynamic_cast<GameplayPanel*>(UIController::Instance->GetRegisteredPanel(UIPanelName::GAMEPLAY));
    for (Vec2 board : sizes) {
        const std::string name = size.Name() + "-" + std::to_string(static_cast<int>(board.x)) + "x" +
                                 std::to_string(static_cast<int>(board.y));
        SCOPED_TRACE(name);
        ASSERT_TRUE(LayOutRound(game, board));
        std::vector<Placed> pieces = layout.Fixed();
        layout.ExpectComposed(pieces);
        // The round's banner over the face-up preview: beside the board, never on its tiles.
        const UIRect banner = layout.Rect("RoundBanner");
        const UIRect boardRect = Projected(*game.Find("BoardBase"));
        EXPECT_FALSE(Overlap(banner, boardRect))
            << "the round's banner " << Describe(banner) << " on the board " << Describe(boardRect);
        // It may pass over the computer's tower, never over a card.
        for (const Placed& p : pieces) {
            if (p.name.find("tower") == std::string::npos && p.name != "the player's figure") {
                EXPECT_FALSE(Overlap(banner, p.rect)) << "the round's banner on " << p.name;
            }
        }
        game.Shot("layout-" + name + "-round");
        if (size.width == 540 && size.height == 960) {
            EXPECT_GE(layout.SmallestTile(), 44.0f) << "tiles as large as a thumb wants";
        }
        if (board == sizes.front()) {
            // The tallest hat the shop has, on the figure's head: still clear of the board.
            Transform* hatNode = layout.Figure()->GetTransform().Find("FigureBody")->Find("HatNode");
            ASSERT_NE(hatNode, nullptr);
            SceneObject* hat = Instantiate(FigureTemplates::Hat("TallHat", "Cone", Color::Hex(0xE04040)),
                                           hatNode->Position(), hatNode->Rotation(), hatNode);
            layout.ExpectComposed(layout.Fixed());
            game.Shot("layout-" + name + "-tall-hat");
            Destroy(hat);
        }

        // A turn's banner, where it rests, once the round's has gone.
        ASSERT_TRUE(Parked(game, "RoundBanner", 3));
        EXPECT_FALSE(Overlap(layout.Rect("RoundBanner"), layout.screen)) << "a parked banner peeks in";
        panel.DisplayTurn(true, true);
        ASSERT_TRUE(RestsShown(game, "TurnPlayer", 2));
        const UIRect turn = layout.Rect("TurnPlayer");
        EXPECT_FALSE(Overlap(turn, boardRect)) << "the turn's banner on the board";
        if (board == sizes.back()) game.Shot("layout-" + name + "-turn");
        // Gone: wholly off the screen, whatever its width.
        ASSERT_TRUE(Parked(game, "TurnPlayer", 3));
        EXPECT_FALSE(Overlap(layout.Rect("TurnPlayer"), layout.screen)) << "a parked banner peeks in";
    }
}

// The tutorial's hints and its "no hurry" panel rest beside the board, never on the tiles they
// point at, at every tutorial board size; parked, they are wholly off the screen.
TEST_P(LayoutLookTest, TheTutorialsHintsRestBesideTheBoard) {
    const Size size = GetParam();
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 32, true, size.width, size.height);
    game.Bot("perfect");
    ASSERT_TRUE(
        game.Until([] { return Showing(UIPanelName::GAMEPLAY) && GameManager::Instance->isTutorial; }, 60));
    game.StopBot();
    Layout layout(game);
    // The first hint comes by itself once the first turn's banner has gone, and the timer's
    // warning brings the "no hurry" panel (nobody plays).
    ASSERT_TRUE(RestsShown(game, "TutoPanel", 30));
    ASSERT_TRUE(RestsShown(game, "TutoWarning", 15));
    game.Seconds(0.3);
    GameplayPanel& panel =
        *dynamic_cast<GameplayPanel*>(UIController::Instance->GetRegisteredPanel(UIPanelName::GAMEPLAY));
    auto expectBeside = [&](const std::string& name) {
        const UIRect board = Projected(*game.Find("BoardBase"));
        const UIRect hint = layout.Rect("TutoPanel"), warning = layout.Rect("TutoWarning");
        EXPECT_FALSE(Overlap(hint, board))
            << "the hint " << Describe(hint) << " on the board " << Describe(board);
        EXPECT_FALSE(Overlap(warning, board)) << "the warning " << Describe(warning) << " on the board";
        EXPECT_FALSE(Overlap(hint, warning)) << "the hint and the warning";
        for (const Placed& p : layout.Fixed())
            if (p.name.find("tower") == std::string::npos && p.name != "the player's figure") {
                EXPECT_FALSE(Overlap(hint, p.rect)) << "the hint on " << p.name;
                EXPECT_FALSE(Overlap(warning, p.rect)) << "the warning on " << p.name;
            }
        EXPECT_TRUE(Inside(hint, layout.screen) && Inside(warning, layout.screen));
        game.Shot("layout-" + size.Name() + "-" + name);
    };
    expectBeside("tutorial-first-board");
    for (Vec2 board : BoardManager::instance->sizeBoardTutorial) {
        const std::string name = "tutorial-" + std::to_string(static_cast<int>(board.x)) + "x" +
                                 std::to_string(static_cast<int>(board.y));
        SCOPED_TRACE(name);
        ASSERT_TRUE(LayOutRound(game, board));
        EXPECT_EQ(BoardManager::instance->currentSizeBoard, board);
        ASSERT_TRUE(Parked(game, "RoundBanner", 3)); // hints come during play
        panel.DisplayTuto(1);
        panel.DisplayWarningTuto(true);
        ASSERT_TRUE(RestsShown(game, "TutoPanel", 2));
        ASSERT_TRUE(RestsShown(game, "TutoWarning", 2));
        expectBeside(name);
    }
    panel.HideTutorial();
    ASSERT_TRUE(Parked(game, "TutoPanel", 2));
    ASSERT_TRUE(Parked(game, "TutoWarning", 2));
    EXPECT_FALSE(Overlap(layout.Rect("TutoPanel"), layout.screen)) << "a parked hint peeks in";
    EXPECT_FALSE(Overlap(layout.Rect("TutoWarning"), layout.screen)) << "a parked warning peeks in";
}

// A blow on each tower: its number pops and rises in full view, clear of every card, as long
// as it shows.
TEST_P(LayoutLookTest, TheNumbersOverTheTowersStayClearOfTheCards) {
    const Size size = GetParam();
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 33, false, size.width, size.height);
    ASSERT_TRUE(ReachTheMatch(game));
    Layout layout(game);
    std::vector<Placed> cards;
    for (const Placed& p : layout.Fixed())
        if (p.name.find("tower") == std::string::npos && p.name != "the player's figure" &&
            p.name != "the board")
            cards.push_back(p);
    for (Player* side : {GameManager::Instance->player, GameManager::Instance->opponents}) {
        SCOPED_TRACE(side->GameObject().name);
        side->EditLife(-7, true);
        int seen = 0;
        bool shot = false;
        game.Until(
            [&] {
                const std::vector<SceneObject*> numbers = game.ActiveStartingWith("DMG");
                for (SceneObject* o : numbers) {
                    const TextMesh3D& text = *o->GetComponent<TextMesh3D>();
                    if (text.color.a < 0.1f || o->GetTransform().LocalScale().x < 0.5f) continue;
                    ++seen;
                    const UIRect r = NumberRect(text);
                    EXPECT_TRUE(Inside(r, layout.screen))
                        << "the number " << Describe(r) << " off the window";
                    for (const Placed& card : cards)
                        EXPECT_FALSE(Overlap(r, card.rect))
                            << "the number " << Describe(r) << " under " << card.name;
                    if (!shot && o->GetTransform().LocalScale().x > 0.99f) {
                        game.Shot("layout-" + size.Name() + "-number-" + side->GameObject().name);
                        shot = true;
                    }
                }
                return seen > 0 && numbers.empty();
            },
            3);
        EXPECT_GT(seen, 10) << "the number was seen frame by frame";
    }
}

// The window resized during a match, to landscape and back to a small portrait one: the world
// is framed again at once, and the parked banners move out with the wider screen.
TEST(LayoutResizeTest, AResizedWindowIsComposedAgain) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 34);
    ASSERT_TRUE(ReachTheMatch(game));
    ASSERT_TRUE(LayOutRound(game, BoardManager::instance->sizeBoard.back()));
    for (const Size size : {Size{960, 540}, Size{360, 640}}) {
        SCOPED_TRACE(size.Name());
        SDL_SetWindowSize(game.GetWindow().Handle(), size.width, size.height);
        game.Driver().SyncScreenSize();
        game.Seconds(0.2);
        Layout layout(game);
        ASSERT_EQ(layout.screen.size, Vec2(static_cast<float>(size.width), static_cast<float>(size.height)));
        layout.ExpectComposed(layout.Fixed());
        for (const char* parked : {"TutoPanel", "TutoWarning", "TurnOpponent"})
            EXPECT_FALSE(Overlap(layout.Rect(parked), layout.screen)) << parked << " peeks in";
        game.Shot("layout-resized-to-" + size.Name());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutLookTest,
                         ::testing::Values(Size{540, 960}, Size{360, 640}, Size{1080, 1920}, Size{960, 540},
                                           Size{270, 480}),
                         [](const ::testing::TestParamInfo<Size>& size) { return size.param.Name(); });

} // namespace
} // namespace ps
