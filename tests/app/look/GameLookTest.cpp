// Screenshots of the real game in its window at each moment a player meets: the title screen,
// matchmaking, the versus intro, the round banner, the board face up and face down, a spell in
// flight, units walking and both result screens. Each picture is checked by pixels that prove
// what should be there, and kept in the build folder (look-screenshots) for a person to look at.
#include "app/look/WindowedGame.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "effects/Basic_Unit.h"
#include "effects/TileEffect.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "match/TilesManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/VS_Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ps {
namespace {

using test::WindowedGame;
using Pixel = PngImage::Pixel;

Color ColorOf(Pixel p) {
    return Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1);
}

// The mean colour of the (2r+1)^2 pixels round a point, so one pixel of an edge decides nothing.
Color Mean(const PngImage& picture, Vec2 at, int r = 2) {
    float red = 0, green = 0, blue = 0;
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = std::clamp(static_cast<int>(at.x) + dx, 0, picture.width - 1);
            const int y = std::clamp(static_cast<int>(at.y) + dy, 0, picture.height - 1);
            const Color c = ColorOf(picture.At(x, y));
            red += c.r, green += c.g, blue += c.b, ++n;
        }
    return Color(red / n, green / n, blue / n, 1);
}

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) * 255;
}

// How a colour differs in hue from another whatever the light on it: both with their brightness
// divided out.
float HueDistance(const Color& a, const Color& b) {
    const float sa = a.r + a.g + a.b + 1e-3f, sb = b.r + b.g + b.b + 1e-3f;
    return Distance(Color(a.r / sa, a.g / sa, a.b / sa), Color(b.r / sb, b.g / sb, b.b / sb));
}

// The index of the candidate closest in hue.
std::size_t ClosestHue(const Color& pixel, const std::vector<Color>& candidates) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (HueDistance(pixel, candidates[i]) < HueDistance(pixel, candidates[best])) best = i;
    return best;
}

// Pixels of the rectangle within `tolerance` of a colour.
int CountNear(const PngImage& picture, const UIRect& r, const Color& colour, float tolerance) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.min.y));
         y < std::min(picture.height, static_cast<int>(r.Max().y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.min.x));
             x < std::min(picture.width, static_cast<int>(r.Max().x)); ++x)
            if (Distance(ColorOf(picture.At(x, y)), colour) < tolerance) ++n;
    return n;
}

// The largest change of a pixel round a point between two pictures.
float LargestChange(const PngImage& a, const PngImage& b, Vec2 at, int r) {
    float most = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = std::clamp(static_cast<int>(at.x) + dx, 0, a.width - 1);
            const int y = std::clamp(static_cast<int>(at.y) + dy, 0, a.height - 1);
            most = std::max(most, Distance(ColorOf(a.At(x, y)), ColorOf(b.At(x, y))));
        }
    return most;
}

bool Inside(const UIRect& r, Vec2 p) {
    return p.x >= r.min.x && p.y >= r.min.y && p.x < r.Max().x && p.y < r.Max().y;
}

SceneObject* Child(SceneObject& root, const std::string& name) {
    for (Transform* t : root.GetTransform().Children()) {
        if (t->Object().name == name) return &t->Object();
        if (SceneObject* deeper = Child(t->Object(), name)) return deeper;
    }
    return nullptr;
}

UIPanel* Current() {
    return UIController::Instance ? UIController::Instance->CurrentPanel() : nullptr;
}
bool Showing(UIPanelName name) {
    UIPanel* panel = Current();
    return panel && panel->PanelName == name;
}

// Where a point of the world lands on the picture.
Vec2 Pixel2(const Vec3& world) {
    const Vec3 p = WindowedGame::OnScreen(world);
    return {p.x, p.y};
}

Color FaceColour(SceneObject& button) {
    SceneObject* face = Child(button, "Face");
    return face && face->GetComponent<Image>() ? face->GetComponent<Image>()->color : Color::Black();
}

// The board's tiles lie where their round put them, at rest.
bool TilesAtRest(bool faceUp) {
    BoardManager* board = BoardManager::instance;
    if (!board || board->listTilesAvailable.size() < 4) return false;
    for (Tile* tile : Alive(board->listTilesAvailable)) {
        SceneObject* model = tile->model.Get();
        if (!model || std::abs(model->GetTransform().LocalPosition().x) > 1e-3f) return false;
        if (tile->FaceUp() != faceUp) return false;
        if (tile->state != (faceUp ? Tile::StateTile::Visible : Tile::StateTile::Hide)) return false;
    }
    return true;
}

// Banners and cards that may lie over the board at that moment (the sides' cards and life bars
// come nearer the board when an ad banner takes the bottom of the screen).
std::vector<UIRect> Banners(WindowedGame& game) {
    std::vector<UIRect> rects;
    for (const char* name : {"RoundBanner", "TurnPlayer", "TurnOpponent", "TutoPanel", "TutoWarning",
                             "PlayerBadge", "PlayerLife", "OpponentBadge", "OpponentLife"})
        if (game.Find(name)) rects.push_back(game.RectOf(name));
    return rects;
}
bool Covered(const std::vector<UIRect>& banners, Vec2 p) {
    return std::any_of(banners.begin(), banners.end(), [&](const UIRect& r) { return Inside(r, p); });
}

// The towers' roofs show their side's colour where the towers stand (a roof under a banner, which
// may pass over the computer's tower, is not looked at; the player's is never covered).
void ExpectTowerColours(const PngImage& picture, const std::vector<UIRect>& banners) {
    GameManager& game = *GameManager::Instance;
    std::vector<Color> roofs;
    std::vector<Vec2> points;
    for (Player* side : {game.player, game.opponents}) {
        SceneObject* roof = Child(*side->modelTower.Get(), "Roof");
        ASSERT_NE(roof, nullptr);
        roofs.push_back(roof->GetComponent<MeshRenderer>()->GetMaterial(0)->color);
        // A little below the roof's middle: the cone's broad part.
        points.push_back(Pixel2(roof->GetTransform().Position() - Vec3(0, 0.25f, 0)));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "the player's tower" : "the opponent's tower");
        ASSERT_TRUE(points[i].x > 0 && points[i].y > 0 && points[i].x < picture.width &&
                    points[i].y < picture.height);
        if (Covered(banners, points[i])) {
            EXPECT_NE(i, 0u) << "the player's tower is never under a banner";
            continue;
        }
        EXPECT_EQ(ClosestHue(Mean(picture, points[i]), roofs), i);
        EXPECT_LT(HueDistance(Mean(picture, points[i]), roofs[i]), 30);
    }
}

// The sky shows across the top of the picture, behind the opponent's tower: the world is an
// island, not a ground running past the screen's edge. A pixel is the sky's when it has the
// sky's hue and at least most of its light (the gradient lightens it towards the top).
void ExpectSkyAtTheTop(const PngImage& picture) {
    const Color sky = Camera::Main()->backgroundColor;
    const float skyLight = sky.r + sky.g + sky.b;
    int skyPixels = 0, pixels = 0;
    for (int y = 0; y < picture.height / 4; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Color c = ColorOf(picture.At(x, y));
            ++pixels;
            if (HueDistance(c, sky) < 12 && c.r + c.g + c.b > skyLight * 0.8f) ++skyPixels;
        }
    EXPECT_GT(skyPixels, pixels / 4) << "sky in the top quarter: " << skyPixels << " of " << pixels;
    // And none at the board's middle, where the island is.
    const Vec2 middle = Pixel2(BoardManager::instance->posSpawn->GetTransform().Position());
    const Vec2 below = middle + Vec2(0, picture.height * 0.25f);
    EXPECT_GT(HueDistance(Mean(picture, below), sky), 12) << "the grass below the board";
}

// The tray under the tiles fits the round's grid: drawn just outside the outer tiles, not a
// little further out (a small round's board sits on a small tray).
void ExpectTrayFitsTheGrid(WindowedGame& game, const PngImage& picture, const std::vector<UIRect>& banners) {
    SceneObject* tray = game.Find("BoardBase");
    ASSERT_NE(tray, nullptr);
    const PngImage without = game.DrawWithout({tray});
    float left = 1e9f, right = -1e9f, near = 1e9f, far = -1e9f;
    for (Tile* tile : Alive(BoardManager::instance->listTilesAvailable)) {
        const Vec3 p = tile->model->GetTransform().Position();
        left = std::min(left, p.x), right = std::max(right, p.x);
        near = std::min(near, p.z), far = std::max(far, p.z);
    }
    const float half = TilesManager::instance->TileBasicTemplate()->sizeTile.x * 0.5f;
    const float y = BoardManager::instance->posSpawn->GetTransform().Position().y;
    const float middle = (near + far) * 0.5f;
    struct Probe {
        Vec3 at;
        bool tray;
    };
    const Probe probes[] = {
        {{left - half - 0.2f, y, middle}, true},  {{right + half + 0.2f, y, middle}, true},
        {{left - half - 0.7f, y, middle}, false}, {{right + half + 0.7f, y, middle}, false},
        {{0, y, near - half - 0.2f}, true},       {{0, y, far + half + 0.2f}, true}};
    for (const Probe& probe : probes) {
        const Vec2 at = Pixel2(probe.at);
        if (Covered(banners, at)) continue;
        const float change = LargestChange(picture, without, at, 1);
        if (probe.tray)
            EXPECT_GT(change, 25) << "the tray at " << probe.at.x << ", " << probe.at.z;
        else
            EXPECT_LT(change, 10) << "no tray at " << probe.at.x << ", " << probe.at.z;
    }
}

TEST(GameLookTest, AWholeGameFromTheTitleScreenToItsVictory) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 11);

    // The title screen, nobody playing yet.
    game.Seconds(1.0);
    ASSERT_TRUE(Showing(UIPanelName::TITLE_SCREEN));
    {
        const PngImage picture = game.Shot("01-title");
        SceneObject& play = *game.Find("PlayButton");
        const UIRect button = game.Ui().ScreenRectOf(play);
        EXPECT_LT(Distance(Mean(picture, {button.Center().x - button.size.x * 0.35f,
                                          button.min.y + button.size.y * 0.2f}),
                           FaceColour(play)),
                  12)
            << "the play button's face";
        EXPECT_GT(CountNear(picture, game.RectOf("Title"), Color::White(), 40), 400)
            << "the game's name in white";
    }

    // The faces are looked at as a round's preview shows them: the shipped content plays without
    // it, so it is switched on here the way the developer panel does.
    BoardManager::instance->PreviewStart = true;

    // The play button pressed: matchmaking.
    game.Bot("perfect");
    const UIRect playRect = game.RectOf("PlayButton");
    const Color playColour = FaceColour(*game.Find("PlayButton"));
    ASSERT_TRUE(game.Until([&] { return game.Find("LookingText") != nullptr; }, 10));
    game.Seconds(0.4);
    {
        const PngImage picture = game.Shot("02-matchmaking");
        EXPECT_GT(CountNear(picture, game.RectOf("LookingText"), Color::White(), 60), 300)
            << "the search's words";
        EXPECT_GT(
            Distance(Mean(picture, {playRect.Center().x - playRect.size.x * 0.35f, playRect.Center().y}),
                     playColour),
            60)
            << "the play button is gone";
    }

    // The versus intro, its halves closed on the middle.
    ASSERT_TRUE(game.Until(
        [&] {
            SceneObject* upper = game.Find("VS_Upper");
            return upper && std::abs(upper->GetTransform().LocalPosition().y) < 1 && game.Find("VS_Emblem") &&
                   game.Find("VS_Emblem")->GetTransform().LocalScale().x < 1.01f;
        },
        30));
    {
        const PngImage picture = game.Shot("03-versus");
        for (const char* half : {"VS_Upper", "VS_Lower"}) {
            const UIRect r = game.RectOf(half);
            const Color expected = game.Find(half)->GetComponent<Image>()->color;
            EXPECT_LT(Distance(Mean(picture, {r.min.x + r.size.x * 0.08f, r.Center().y}), expected), 12)
                << half;
        }
        const UIRect emblem = game.RectOf("VS_Emblem");
        EXPECT_LT(Distance(Mean(picture, {emblem.min.x + emblem.size.x * 0.12f, emblem.Center().y}),
                           game.Find("VS_Emblem")->GetComponent<Image>()->color),
                  12)
            << "the versus emblem between them";
    }

    // The round's banner beside the board (where the layout looks tells).
    ASSERT_TRUE(game.Until(
        [&] {
            SceneObject* banner = game.Find("RoundBanner");
            if (!banner || !Showing(UIPanelName::GAMEPLAY)) return false;
            // At rest across the screen.
            const UIRect r = game.Ui().ScreenRectOf(*banner);
            return std::abs(r.Center().x - 270) < 2 && r.Center().y > 0 && r.Center().y < 960;
        },
        30));
    {
        const PngImage picture = game.Shot("04-round-banner");
        const UIRect r = game.RectOf("RoundBanner");
        const Color banner = game.Find("RoundBanner")->GetComponent<Image>()->color;
        // See-through: its colour over whatever lies below, a little of it showing.
        EXPECT_LT(Distance(Mean(picture, {r.min.x + 12, r.Center().y}), banner), 70) << "the banner's band";
        EXPECT_GT(CountNear(picture, r, Color::White(), 60), 500) << "the round's name on it";
    }

    // The board face up, as the round shows it at its start.
    const TilesManager& tiles = *TilesManager::instance;
    const Color playerBack = tiles.matBackPlayer->color;
    const Color opponentBack = tiles.matBackOpponent->color;
    ASSERT_TRUE(game.Until([] { return TilesAtRest(true); }, 30));
    {
        const PngImage picture = game.Shot("05-board-face-up");
        const std::vector<UIRect> banners = Banners(game);
        int checked = 0;
        for (Tile* tile : Alive(BoardManager::instance->listTilesAvailable)) {
            const Vec3 centre = tile->model->GetTransform().Position() + Vec3(0, 0.09f, 0);
            const Color face = tile->effect->matEffect->color;
            // The face's corners, off its icon: most of them show the kind's colour.
            int matching = 0, seen = 0;
            for (Vec3 corner :
                 {Vec3(-0.3f, 0, -0.3f), Vec3(0.3f, 0, -0.3f), Vec3(-0.3f, 0, 0.3f), Vec3(0.3f, 0, 0.3f)}) {
                const Vec2 at = Pixel2(centre + corner);
                if (Covered(banners, at)) continue;
                ++seen;
                if (ClosestHue(Mean(picture, at, 1), {face, playerBack, opponentBack}) == 0) ++matching;
            }
            if (seen < 4) continue;
            ++checked;
            EXPECT_GE(matching, 2) << "the face of a " << EnumName(tile->type) << " tile";
            if (tile->type == typeTiles::NoEffect) continue; // the blank face has no emblem
            // Its emblem in white in the middle of the face...
            const Vec2 a = Pixel2(centre + Vec3(-0.22f, 0, 0.22f)),
                       b = Pixel2(centre + Vec3(0.22f, 0, -0.22f));
            const UIRect middle{glm::min(a, b), glm::abs(b - a)};
            if (Covered(banners, a) || Covered(banners, b)) continue;
            EXPECT_GT(CountNear(picture, middle, Color::White(), 45), middle.size.x * middle.size.y * 0.08f)
                << "the white emblem of a " << EnumName(tile->type) << " tile";
            // ...and a border darker than the face round it.
            auto light = [](const Color& c) { return c.r + c.g + c.b; };
            for (Vec3 side : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 0, 1)}) {
                const Vec2 onBorder = Pixel2(centre + side * 0.405f);
                const Vec2 onFace = Pixel2(centre + side * 0.3f + Vec3(side.z, 0, side.x) * 0.3f);
                if (Covered(banners, onBorder) || Covered(banners, onFace)) continue;
                const Color border = Mean(picture, onBorder, 0);
                const Color inside = Mean(picture, onFace, 1);
                EXPECT_LT(light(border), light(inside) * 0.88f)
                    << "the border of a " << EnumName(tile->type) << " tile, towards " << side.x << ", "
                    << side.z;
            }
        }
        EXPECT_GE(checked, 4);
        ExpectTowerColours(picture, banners);
        ExpectSkyAtTheTop(picture);
    }

    // Face down, the player to move: every back in the player's colour, none in the other's.
    ASSERT_TRUE(game.Until([] { return TilesAtRest(false) && GameManager::Instance->IsYouTurn(); }, 30));
    {
        const PngImage picture = game.Shot("06-board-face-down");
        const std::vector<UIRect> banners = Banners(game);
        const Color ground = Color::Hex(0x8CC084);
        int checked = 0;
        for (Tile* tile : Alive(BoardManager::instance->listTilesAvailable)) {
            const Vec2 at = Pixel2(tile->model->GetTransform().Position() + Vec3(-0.3f, 0.09f, 0));
            if (Covered(banners, at)) continue;
            ++checked;
            const Color c = Mean(picture, at, 1);
            EXPECT_EQ(ClosestHue(c, {playerBack, opponentBack, ground}), 0u)
                << "a back at " << at.x << ", " << at.y;
        }
        EXPECT_GE(checked, 4);
        ExpectTowerColours(picture, banners);
        ExpectSkyAtTheTop(picture);
        ExpectTrayFitsTheGrid(game, picture, banners);
    }

    // A spell in flight between the towers: drawn where it flies.
    auto flying = [&] {
        for (SceneObject* shot : game.ActiveStartingWith("Shot_")) {
            const Vec3 at = shot->GetTransform().Position();
            const Vec3 p = WindowedGame::OnScreen(at);
            if (at.y > 1.5f && std::abs(at.z) < 3 && p.z > 0 && p.x > 20 && p.x < 520 && p.y > 150 &&
                p.y < 800)
                return shot;
        }
        return static_cast<SceneObject*>(nullptr);
    };
    ASSERT_TRUE(game.Until([&] { return flying() != nullptr; }, 240)) << "no spell was thrown";
    {
        SceneObject* shot = flying();
        const PngImage picture = game.Shot("07-projectile");
        const PngImage without = game.DrawWithout({shot});
        // Seen from above, an arrow is a thin shaft: a clear change, not a broad one.
        EXPECT_GT(LargestChange(picture, without, Pixel2(shot->GetTransform().Position()), 4), 50)
            << shot->name << " is drawn where it flies";
    }

    // Units walking their paths, in full view (not behind a side's card or life bar).
    auto walking = [&] {
        std::vector<Basic_Unit*> units;
        const std::vector<UIRect> covers = Banners(game);
        for (Basic_Unit* unit : game.Engine().GetScene().FindObjectsOfType<Basic_Unit>()) {
            const Vec3 p = WindowedGame::OnScreen(unit->GetTransform().Position());
            SceneObject* model = unit->model3D.Get();
            const bool grown = model && model->GetTransform().LocalScale().x > 0.95f;
            const Vec2 body = Pixel2(unit->GetTransform().Position() + Vec3(0, 0.35f, 0));
            if (unit->currentState == stateUnit::Move && grown && p.z > 0 && p.x > 10 && p.x < 530 &&
                p.y > 150 && p.y < 820 && !Covered(covers, body))
                units.push_back(unit);
        }
        return units;
    };
    ASSERT_TRUE(game.Until([&] { return !walking().empty(); }, 600)) << "no unit walked";
    {
        const std::vector<Basic_Unit*> units = walking();
        ASSERT_FALSE(units.empty());
        const PngImage picture = game.Shot("08-units");
        std::vector<SceneObject*> objects;
        for (Basic_Unit* unit : units)
            objects.push_back(&unit->GameObject());
        const PngImage without = game.DrawWithout(objects);
        const std::vector<Color> sides{GameManager::Instance->player->color_Player,
                                       GameManager::Instance->opponents->color_Player};
        for (Basic_Unit* unit : units) {
            const Vec3 body = unit->GetTransform().Position() + Vec3(0, 0.35f, 0);
            EXPECT_GT(LargestChange(picture, without, Pixel2(body), 3), 60)
                << "a unit is drawn where it walks";
            const std::size_t side = unit->CurrentThrower() == GameManager::Instance->player ? 0 : 1;
            EXPECT_EQ(ClosestHue(Mean(picture, Pixel2(body), 1), sides), side) << "in its side's colour";
        }
    }

    // The match won: the victory screen.
    ASSERT_TRUE(game.Until([] { return Showing(UIPanelName::LEVEL_SUCCESS); }, 1800))
        << "the match did not end";
    game.StopBot(); // the screen stays for its picture
    SceneObject& screen = Current()->GameObject();
    // The ranked points are counted up, then the collect button grows in.
    ASSERT_TRUE(game.Until(
        [&] {
            SceneObject* collect = Child(screen, "CollectButton");
            return collect->ActiveInHierarchy() && collect->GetTransform().LocalScale().x > 0.999f;
        },
        20));
    {
        const PngImage picture = game.Shot("09-victory");
        SceneObject& title = *Child(screen, "Title");
        const Color colour = title.GetComponent<Text>()->color;
        EXPECT_GT(CountNear(picture, game.Ui().ScreenRectOf(title), colour, 40), 800)
            << "the victory's title";
        SceneObject& collect = *Child(screen, "CollectButton");
        const UIRect r = game.Ui().ScreenRectOf(collect);
        EXPECT_LT(Distance(Mean(picture, {r.Center().x - r.size.x * 0.35f, r.min.y + r.size.y * 0.2f}),
                           FaceColour(collect)),
                  12)
            << "the collect button";
    }
}

TEST(GameLookTest, AGameLostShowsTheDefeatScreen) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 12);
    // Presses the menus, but never a tile in time: the turn timer passes every turn.
    HumanBot::Settings idle;
    idle.policy = HumanBot::Policy::Random;
    idle.reactionTime = {1000, 1000};
    game.Bot(idle);
    ASSERT_TRUE(game.Until([] { return Showing(UIPanelName::GAME_OVER); }, 3600)) << "the match did not end";
    game.StopBot(); // the screen stays for its picture
    game.Seconds(1.0);
    const PngImage picture = game.Shot("10-defeat");
    SceneObject& screen = Current()->GameObject();
    SceneObject& title = *Child(screen, "Title");
    EXPECT_GT(CountNear(picture, game.Ui().ScreenRectOf(title), title.GetComponent<Text>()->color, 40), 800)
        << "the defeat's title";
    SceneObject& next = *Child(screen, "ContinueButton");
    const UIRect r = game.Ui().ScreenRectOf(next);
    EXPECT_LT(Distance(Mean(picture, {r.Center().x - r.size.x * 0.35f, r.min.y + r.size.y * 0.2f}),
                       FaceColour(next)),
              12)
        << "the continue button";
}

} // namespace
} // namespace ps

namespace ps {
namespace {

// The real game drawn frame by frame, only what changed each time: at moments along the way
// (the title breathing, matchmaking, the intro, a round with tiles turning, spells and units)
// the kept picture is exactly what drawing it whole gives.
TEST(GameLookTest, TheGameRedrawnInPlacesFrameByFrameIsTheGameDrawnWhole) {
    WindowedGame game;
    PS_OPEN_GAME_WINDOW_OR_SKIP(game, 31);
    game.Renderer().SetDrawEachFrame(true);
    game.Bot("perfect");
    for (int moment = 0; moment < 12; ++moment) {
        game.Seconds(1.5);
        const PngImage kept = *game.Renderer().ReadPicture();
        game.Renderer().Invalidate();
        game.Renderer().DrawFrame();
        const PngImage whole = *game.Renderer().ReadPixels();
        ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
        int differ = 0;
        for (std::size_t i = 0; i < kept.rgba.size(); ++i)
            differ += kept.rgba[i] != whole.rgba[i];
        EXPECT_EQ(differ, 0) << "at " << (moment + 1) * 1.5 << " s";
    }
    // 1 080 frames: both ways of a frame were taken many times.
    EXPECT_GT(game.Renderer().FramesDrawn(), 100u) << "frames that redrew what changed";
    EXPECT_GT(game.Renderer().FramesKept(), 100u) << "frames that drew nothing";
}

} // namespace
} // namespace ps
