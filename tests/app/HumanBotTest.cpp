#include "app/bots/HumanBot.h"

#include "app/bots/BotInput.h"
#include "match/IAManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SmallBoardScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ps {
namespace {

using test::SmallBoardScene;

TEST(HumanBotPolicyTest, ParsesTheThreePoliciesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        HumanBot::Policy policy;
        typeIA tier;
    };
    const Case cases[] = {
        {"random", true, HumanBot::Policy::Random, typeIA::Beginner},
        {"perfect", true, HumanBot::Policy::Perfect, typeIA::Beginner},
        {"tier:Ostrel", true, HumanBot::Policy::Tier, typeIA::Ostrel},
        {"tier:Meduim", true, HumanBot::Policy::Tier, typeIA::Meduim},
        {"tier:Medium", false, {}, {}}, // the tier's own spelling only
        {"tier:", false, {}, {}},
        {"Random", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        HumanBot::Settings settings;
        std::string error;
        EXPECT_EQ(HumanBot::ParsePolicy(c.text, settings, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(settings.policy, c.policy) << c.text;
            if (c.policy == HumanBot::Policy::Tier) {
                EXPECT_EQ(settings.tier, c.tier) << c.text;
                // The tier's player model comes with it (a zero model would never remember).
                EXPECT_EQ(settings.model.pourcentKnowTiles, HumanBot::PlayerModel(c.tier).pourcentKnowTiles);
                EXPECT_GT(settings.model.pourcentKnowTiles, 0) << c.text;
            }
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// Six tiles, three kinds, in two rows; the board never checks the move by itself here, so what
// the bot turned stays to be looked at.
class HumanBotTest : public ::testing::Test {
  protected:
    explicit HumanBotTest(std::uint64_t seed = 5, bool preview = false) : world(seed, preview) {
        const typeTiles kinds[] = {typeTiles::Fire, typeTiles::Heal,   typeTiles::Shield,
                                   typeTiles::Heal, typeTiles::Shield, typeTiles::Fire};
        for (int i = 0; i < 6; ++i)
            world.AddTile(-1.0f + static_cast<float>(i % 3), i < 3 ? -0.6f : 0.6f, kinds[i]);
        world.board->timeCheckScore = 1000;
    }
    HumanBot& Bot(HumanBot::Policy policy, PlayerStats model = {}) {
        HumanBot& bot = world.engine.GetSystem<HumanBot>();
        HumanBot::Settings settings;
        settings.policy = policy;
        settings.model = model;
        settings.reactionTime = {0.1f, 0.2f};
        settings.thinkingFirstTile = {0.5f, 0.5f};
        settings.thinkingSecondTile = {0.5f, 0.5f};
        bot.Configure(settings);
        return bot;
    }
    std::vector<Tile*> Turned() const { return world.board->TurnedThisMove(); }

    SmallBoardScene world;
};

TEST_F(HumanBotTest, TapsTwoHiddenTilesThroughTheCameraRayInItsOwnTurnOnly) {
    HumanBot& bot = Bot(HumanBot::Policy::Random);
    world.OpenHumanTurn();
    // Both conditions for a tap are broken one at a time: first the state is right but the turn is
    // the computer's, then the turn is right but the match is not in play. Only when both hold do
    // the two taps come.
    world.gm->currentPlayer = world.computer;
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 0);
    world.gm->currentPlayer = world.human;
    world.gm->CurrentGameState = GameState::INITIAL_STATE;
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 0);

    world.gm->CurrentGameState = GameState::IN_GAME;
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 2);
    ASSERT_EQ(Turned().size(), 2u);
    EXPECT_NE(Turned()[0], Turned()[1]);
    // The turn came from the touch controller's ray, not from a call on the board.
    EXPECT_EQ(world.controller->LastHit().object.Get(), &Turned()[1]->GameObject());
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 2) << "no third tile while the move is being checked";
}

// A board still showing its faces (a preview, tiles turning back) is not the player's move yet.
TEST_F(HumanBotTest, WaitsForTheBoardToBeAtRest) {
    HumanBot& bot = Bot(HumanBot::Policy::Random);
    world.OpenHumanTurn();
    // One face left up is enough to hold the bot back; hiding it again is the only change before
    // the two taps that follow.
    world.tiles[3]->Return(Tile::StateTile::Visible, true, false);
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 0);
    world.tiles[3]->Hide();
    world.RunSeconds(2);
    EXPECT_EQ(bot.TilesTapped(), 2);
}

TEST_F(HumanBotTest, InTheTutorialItTurnsTheMarkedTiles) {
    Bot(HumanBot::Policy::Random);
    world.OpenHumanTurn();
    world.gm->isTutorial = true;
    world.board->TileTuto = {world.tiles[4], world.tiles[2]};
    world.RunSeconds(2);
    const std::vector<Tile*> turned = Turned();
    EXPECT_EQ(std::set<Tile*>(turned.begin(), turned.end()),
              (std::set<Tile*>{world.tiles[2], world.tiles[4]}));
}

// The tier policy plays the computer's own choice, with its own player model and thinking times.
TEST_F(HumanBotTest, TierPolicyDecidesLikeTheComputerTier) {
    world.computer->timeThinkingFirstMove = {0.1f, 0.1f}; // not the bot's
    // Both Fire tiles are known (turned back after a miss).
    world.board->listTilesTurns = {world.tiles[0], world.tiles[1], world.tiles[5]};

    HumanBot& bot = Bot(HumanBot::Policy::Tier, {0, 100, 100, 0});
    world.OpenHumanTurn();
    world.RunSeconds(0.4f);
    EXPECT_EQ(bot.TilesTapped(), 0) << "still thinking";
    world.RunSeconds(0.3f);
    EXPECT_EQ(bot.TilesTapped(), 1);
    world.RunSeconds(1);
    ASSERT_EQ(Turned().size(), 2u);
    EXPECT_EQ(Turned()[0], world.tiles[5]); // the known pair, as the computer would play it
    EXPECT_EQ(Turned()[1], world.tiles[0]);
}

// The player model is the bot's, not the content's tier: a content Beginner that remembers
// everything leaves a forgetful tier:Beginner player forgetful.
TEST_F(HumanBotTest, TierWhoAlwaysForgetsPlaysASureMissWhateverTheContentTier) {
    SceneObject* object = world.engine.GetScene().CreateObject("IAManager");
    object->SetActive(false);
    object->AddComponent<IAManager>()->listIA = {{typeIA::Beginner, {0, 100, 100, 0}}};
    object->SetActive(true);
    world.board->listTilesTurns = {world.tiles[0], world.tiles[5]};
    Bot(HumanBot::Policy::Tier, {0, 0, 0, 0});
    world.OpenHumanTurn();
    world.RunSeconds(3);
    ASSERT_EQ(Turned().size(), 2u);
    EXPECT_NE(Turned()[0]->type, Turned()[1]->type);
}

// Perfect memory: every face seen during the preview is remembered, so the first move is a pair.
class PerfectBotTest : public HumanBotTest, public ::testing::WithParamInterface<std::uint64_t> {
  protected:
    // GetParam is static, so it can be called here although the parameter base is built after
    // HumanBotTest.
    PerfectBotTest() : HumanBotTest(GetParam(), true) {}
};

TEST_P(PerfectBotTest, RemembersThePreviewAndPlaysAPair) {
    Bot(HumanBot::Policy::Perfect);
    world.Step(2); // the faces are up: seen
    // The faces go down before the turn opens, because the bot does not tap while a face is
    // showing. From here on it has only its memory to go by.
    for (Tile* t : world.tiles)
        t->Hide();
    world.RunSeconds(0.5f);
    world.OpenHumanTurn();
    world.RunSeconds(2);
    ASSERT_EQ(Turned().size(), 2u);
    EXPECT_EQ(Turned()[0]->type, Turned()[1]->type);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PerfectBotTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         ::testing::PrintToStringParamName());

TEST_F(HumanBotTest, PressesTheFirstTappableMenuButtonOutsideAMatch) {
    Canvas* canvas = world.engine.GetScene().CreateObject("Canvas")->AddComponent<Canvas>();
    const auto makeButton = [&](const std::string& name, Vec2 position, int* clicks) {
        SceneObject* o = world.engine.GetScene().CreateObject(name, &canvas->GetTransform());
        // The buttons are 120 high and their centres 400 apart, so a tap on one cannot land on
        // another.
        RectTransform::Of(*o).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, position);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    };
    int play = 0, next = 0, hidden = 0;
    makeButton("PlayButton", {0, 0}, &play);
    Button* nextButton = makeButton("NextButton", {0, 400}, &next);
    makeButton("HiddenButton", {0, -400}, &hidden)->GameObject().SetActive(false);

    HumanBot& bot = world.engine.GetSystem<HumanBot>();
    HumanBot::Settings settings;
    // The list is an order of preference. At first HiddenButton is inactive, Missing does not
    // exist and NextButton is not interactable, so the choice falls through to PlayButton.
    settings.menuButtons = {"HiddenButton", "Missing", "NextButton", "PlayButton"};
    bot.Configure(settings);
    nextButton->interactable = false;
    world.OpenHumanTurn();
    world.gm->CurrentGameState = GameState::INITIAL_STATE;
    world.RunSeconds(0.3f);
    EXPECT_EQ(play, 1);
    EXPECT_EQ(next + hidden, 0);

    // NextButton stands before PlayButton in the list, so once it can be pressed it takes the tap
    // and the play count stays at 1.
    nextButton->interactable = true;
    world.gm->CurrentGameState = GameState::GAME_OVER;
    world.RunSeconds(0.6f);
    EXPECT_EQ(next, 1);

    world.gm->CurrentGameState = GameState::IN_GAME; // no menu presses during a match
    world.RunSeconds(2);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(play, 1);
    // One press of PlayButton and one of NextButton; the skipped names do not count as taps.
    EXPECT_EQ(bot.ButtonsTapped(), 2);
}

// A refused tap must leave no finger down, which is why Busy is still false after the point behind
// the camera. No frame is stepped after the accepted tap, so that one is still in progress at the
// end.
TEST_F(HumanBotTest, FingersTapOnlyWhatIsOnTheScreen) {
    BotInput fingers(world.engine);
    EXPECT_TRUE(fingers.ScreenPointOf(world.tiles[0]->GetTransform().Position()));
    EXPECT_FALSE(fingers.TapWorld({0, 20, -30})); // behind the camera
    EXPECT_FALSE(fingers.Busy());
    EXPECT_FALSE(fingers.TapButton("NoSuchButton"));
    EXPECT_TRUE(fingers.TapWorld(world.tiles[0]->GetTransform().Position()));
    EXPECT_TRUE(fingers.Busy());
}

} // namespace
} // namespace ps
