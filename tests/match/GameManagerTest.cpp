/*
 * Runs matches from scene start to result screen and checks what GameManager decides and stores:
 * tutorial or normal match, who starts, when the turn passes, and how a win or loss changes the
 * counters, score and gold. Stored preferences are set before the world opens, because the opening
 * reads them. Results are read after delayEndScreen, since a match first waits in
 * WAITING_FINAL_SCREEN. Random outcomes are tested over many seeds, against either fixed limits or
 * a statistical margin.
 */
#include "match/GameManager.h"

#include "common/UserConfig.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "shop/CurrencyManager.h"
#include "support/MatchWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace ps {
namespace {

using test::KindSpec;
using test::MatchWorld;

const std::vector<KindSpec> kinds = {
    {typeTiles::Fire, 1, -10}, {typeTiles::Heal, 1, 10}, {typeTiles::Bones, 1, -10}};

// Five standard deviations of a count of n draws with chance p. For p = 1/3 and n = 1500 this is
// about 91, so 500 plus or minus 91 is accepted.
double FiveSigma(double p, int n) {
    return 5.0 * std::sqrt(n * p * (1 - p));
}

// The human side ends the match by a direct blow on a computer side left with little life.
void HumanWins(MatchWorld& w) {
    // With 1 life left, one blow of 10 is enough. Heal is not used because its value is positive.
    // The human must be to play, and a Bones or Fire pair must still be on the board.
    w.computer->currentLife = 1;
    Tile* a = w.TilesOf(typeTiles::Bones).empty() ? w.TilesOf(typeTiles::Fire).front()
                                                  : w.TilesOf(typeTiles::Bones).front();
    w.PlayMove(a, w.PartnerOf(a));
    ASSERT_EQ(w.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
    w.Seconds(w.gm->delayEndScreen + 0.05f);
}

TEST(GameManagerTest, TheFirstStartIsTheTutorial) {
    MatchWorld w(kinds);
    w.gm->TimeTurnTutorial = 7;
    // Turned on first, so that the check below shows the scene start really switching it off.
    UserConfig::SetVibration(true);
    w.Open();
    EXPECT_TRUE(w.gm->isTutorial);
    EXPECT_FALSE(UserConfig::Vibration()) << "vibration is stored off at every scene start";
    EXPECT_TRUE(w.tiles->IsAvoid(typeTiles::Heal));
    EXPECT_EQ(w.tiles->avoidTiles.size(), 1u);
    EXPECT_EQ(w.gm->currentPlayer, w.human);
    EXPECT_FLOAT_EQ(w.gm->currentTimer, 7);
    EXPECT_EQ(w.computer->IA_type, typeIA::Tutorial);
    EXPECT_EQ(w.computer->namePlayer, "Tutorial");
    EXPECT_EQ(w.computer->currentScore, 0);
    EXPECT_FLOAT_EQ(w.human->maxLife, 50);
    EXPECT_EQ(w.gm->CurrentGameState, GameState::INITIAL_STATE);
    w.StartSession();
    EXPECT_EQ(w.board->currentSizeBoard, Vec2(2, 2)) << "the tutorial's board sizes";
    EXPECT_EQ(w.board->TileTuto.size(), 2u) << "the first pair is marked";
}

TEST(GameManagerTest, AfterTheTutorialEndsItsResultCountsButRaisesNoStarterOrTierCount) {
    // Ends the match by a direct life change on one side, so no pair has to be played. Only the
    // tutorial flag and the win or loss count may change: the starter and tier counts stay at 0
    // even after a win.
    for (bool won : {true, false}) {
        MatchWorld w(kinds);
        w.Open();
        ASSERT_TRUE(w.gm->isTutorial);
        w.StartSession();
        (won ? w.computer : w.human)->EditLife(-1000, false);
        w.Seconds(w.gm->delayEndScreen + 0.05f);
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_IsTutorial"), 1) << won;
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_VICTORY"), won ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_LOOSE"), won ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Key_PlayerStart"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_VictoryPalier"), 0);
        EXPECT_EQ(w.gm->CurrentGameState, won ? GameState::LEVEL_SUCCESS : GameState::GAME_OVER);
    }
}

TEST(GameManagerTest, TheHumanStartsUntilTwoWinsThenTheComputerStartsOneMatchInThree) {
    struct Case {
        int storedStarts;
        double computerShare;
    };
    for (Case c : {Case{0, 0.0}, Case{1, 0.0}, Case{2, 1.0 / 3}, Case{7, 1.0 / 3}}) {
        MatchWorld w(kinds);
        w.AfterTutorial();
        PlayerPrefs::SetInt("Key_PlayerStart", c.storedStarts);
        w.Open();
        const int seeds = 1500;
        int computerStarts = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            Random::InitState(static_cast<std::uint64_t>(seed));
            // Each call draws the starting side again in the same world, so one world serves for
            // all seeds of a case.
            w.gm->InitGame();
            computerStarts += w.gm->currentPlayer == w.computer ? 1 : 0;
        }
        if (c.computerShare == 0) {
            EXPECT_EQ(computerStarts, 0) << c.storedStarts;
        } else {
            EXPECT_NEAR(computerStarts, seeds * c.computerShare, FiveSigma(c.computerShare, seeds))
                << c.storedStarts;
        }
    }
}

// The loss is drawn at random, hence the forty seeds. Starting from only 10 points, every one of
// them has to end at exactly 0.
TEST(GameManagerTest, ALossNeverTakesTheRankedScoreBelowZero) {
    for (int seed = 1; seed <= 40; ++seed) {
        MatchWorld w(kinds, static_cast<std::uint64_t>(seed));
        w.AfterTutorial();
        PlayerPrefs::SetInt("KEY_PlayerPointRanked", 10);
        PlayerPrefs::SetInt("KEY_VictoryPalier", 5);
        w.Open();
        w.StartSession();
        w.human->EditLife(-1000, false);
        w.Seconds(w.gm->delayEndScreen + 0.05f);
        ASSERT_EQ(w.gm->CurrentGameState, GameState::GAME_OVER);
        // PointRanked() still gives the 10 points from before the match, while the side's score
        // and the stored value are already 0.
        EXPECT_EQ(w.gm->PointRanked(), 10);
        EXPECT_EQ(w.human->currentScore, 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_PlayerPointRanked"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_VictoryPalier"), 2) << "a loss lowers the tier count";
    }
}

TEST(GameManagerTest, AWinIsCountedScoredAndTracedWithItsGold) {
    const test::TempFolder folder;
    const auto path = folder / "win_trace.jsonl";
    for (int seed = 1; seed <= 25; ++seed) {
        ASSERT_TRUE(Trace::Open(path.string()));
        {
            // The world lives in its own block so that it is gone before the trace is closed and
            // read back.
            MatchWorld w(kinds, static_cast<std::uint64_t>(seed));
            w.AfterTutorial();
            PlayerPrefs::SetInt("KEY_PlayerPointRanked", 300);
            w.Open();
            w.ReadmitAll();
            w.StartSession();
            HumanWins(w);
            EXPECT_EQ(w.gm->CurrentGameState, GameState::LEVEL_SUCCESS);
            EXPECT_EQ(PlayerPrefs::GetInt("KEY_VICTORY"), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("Key_PlayerStart"), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("KEY_VictoryPalier"), 1);
            // The score starts from the stored 300, so the difference is what this win brought.
            const int gained = w.human->currentScore - 300;
            EXPECT_GE(gained, 50);
            EXPECT_LE(gained, 150);
            EXPECT_EQ(PlayerPrefs::GetInt("KEY_PlayerPointRanked"), w.human->currentScore);
        }
        Trace::Close();

        std::ifstream in(path);
        std::vector<std::string> states;
        int ends = 0;
        std::string line;
        while (std::getline(in, line)) {
            const auto record = nlohmann::json::parse(line);
            if (record["type"] == "game_state") states.push_back(record["to"]);
            if (record["type"] == "match_end") {
                ++ends;
                EXPECT_TRUE(record["human_won"].get<bool>());
                EXPECT_GE(record["gold"].get<int>(), 20);
                EXPECT_LE(record["gold"].get<int>(), 40);
                EXPECT_GE(record["ranked_points"].get<int>(), 50);
            }
        }
        // The same path is opened again for every seed, so a single end record also shows that
        // opening starts the file afresh.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(states, (std::vector<std::string>{"INITIAL_STATE", "IN_GAME", "WAITING_FINAL_SCREEN",
                                                    "LEVEL_SUCCESS"}));
    }
}

// The gold won is held in TMPCurrency and not added to the total when the match ends. The display
// is hidden for the tutorial match and comes back with the win.
TEST(GameManagerTest, TheTutorialHidesTheGoldAndAWinShowsItAndLeavesItsGoldPending) {
    MatchWorld w(kinds);
    SceneObject* display = w.engine.GetScene().CreateObject("GoldDisplay");
    auto* gold =
        w.engine.GetScene().CreateObject("Gold", &w.root->GetTransform())->AddComponent<CurrencyManager>();
    gold->currencyDisplayerPannel = display;
    w.Open();
    ASSERT_TRUE(w.gm->isTutorial);
    EXPECT_FALSE(display->ActiveSelf());
    w.StartSession();
    HumanWins(w);
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_GE(gold->TMPCurrency, 20);
    EXPECT_LE(gold->TMPCurrency, 40);
    EXPECT_EQ(gold->totalCurrency, 0) << "pending until the success screen collects it";
}

TEST(GameManagerTest, EveryKindOfMatchEventIsTraced) {
    const test::TempFolder folder;
    const auto path = folder / "events_trace.jsonl";
    ASSERT_TRUE(Trace::Open(path.string()));
    {
        MatchWorld w(kinds);
        w.AfterTutorial();
        w.computer->timeThinkingFirstMove = {100, 100};
        w.Open();
        w.ReadmitAll();
        w.StartSession();
        // The script makes each kind of record appear: a miss, a turn passed by that miss, a turn
        // passed by the timer, then a found pair that ends the match.
        Tile* a = w.TilesOf(typeTiles::Fire).front();
        w.PlayMove(a, w.OtherKindThan(a));
        w.Seconds(1);
        ASSERT_EQ(w.gm->currentPlayer, w.computer);
        w.gm->NextMove(); // the computer's timer runs out
        HumanWins(w);
    }
    Trace::Close();
    std::ifstream in(path);
    std::map<std::string, int> types;
    std::string line;
    while (std::getline(in, line)) {
        const auto record = nlohmann::json::parse(line);
        const std::string type = record["type"];
        ++types[type];
        if (type == "tile_turned") {
            EXPECT_TRUE(record.contains("column") && record.contains("row") && record.contains("kind"));
            EXPECT_TRUE(record.contains("side"));
        }
        if (type == "life_change") {
            EXPECT_TRUE(record.contains("absorbed") && record.contains("life"));
        }
        if (type == "round_start") {
            // The default board here has four tiles, whatever its shape.
            EXPECT_EQ(record["columns"].get<int>() * record["rows"].get<int>(), 4);
        }
    }
    for (const char* type : {"round_start", "turn_start", "tile_turned", "pair_found", "pair_missed",
                             "life_change", "game_state", "match_end"})
        EXPECT_GT(types[type], 0) << type;
}

TEST(GameManagerTest, WithTheUAFlagThereIsNeverATutorialNorARatingRequest) {
    MatchWorld w(kinds);
    w.gm->UA = true;
    // No win is stored either, so the threshold is met and only the flag can hold the request
    // back.
    w.gm->lvlRating = 0; // the wins equal it
    w.Open();
    EXPECT_FALSE(w.gm->isTutorial);
    EXPECT_EQ(w.computer->namePlayer == "Tutorial", false);
    EXPECT_EQ(PlayerPrefs::GetInt("AlreadyAskRating"), 0);
}

TEST(GameManagerTest, TheRatingIsMarkedAskedAtTheWinsThresholdEvenWithoutAReviewService) {
    MatchWorld w(kinds);
    w.AfterTutorial();
    PlayerPrefs::SetInt("KEY_VICTORY", 3);
    w.gm->lvlRating = 3;
    w.Open();
    EXPECT_EQ(PlayerPrefs::GetInt("AlreadyAskRating"), 1);
    EXPECT_EQ(w.gm->countVictory, 3);
    // Three stored wins and no stored loss make three games.
    EXPECT_EQ(w.gm->TotalGame(), 3);
}

TEST(GameManagerTest, WithTwoMovesPerTurnASideMissesTwiceBeforeTheTurnPasses) {
    MatchWorld w(kinds);
    w.AfterTutorial();
    w.gm->movePerPlayer = 2;
    w.computer->timeThinkingFirstMove = {0.3f, 0.3f};
    w.computer->timeThinkingSecondMove = {0.3f, 0.3f};
    w.Open();
    w.ReadmitAll();
    w.board->sizeBoard = {{3, 2}};
    w.StartSession();
    // Plays fire against bones, which can never match, and waits until both tiles are hidden
    // again. Neither leaves play, so the same pair of tiles can be missed twice.
    auto miss = [&] {
        Tile* a = w.TilesOf(typeTiles::Fire).front();
        w.PlayMove(a, w.TilesOf(typeTiles::Bones).front());
        w.Seconds(w.board->delayWrongTiles + 0.4f);
    };
    miss();
    EXPECT_EQ(w.gm->currentPlayer, w.human);
    EXPECT_EQ(w.gm->CurrentCountMove(), 1);
    miss();
    EXPECT_EQ(w.gm->currentPlayer, w.computer);
    EXPECT_EQ(w.gm->CurrentCountMove(), 0) << "the count starts again at every turn";
    // The computer plays its own moves (no timer runs here): it never stalls between two of them.
    int turned = 0;
    // The limit of 3600 frames ends the loop if the computer stalls, and the checks below then
    // fail instead of the test hanging.
    for (int frame = 0; frame < 60 * 60 && w.gm->currentPlayer == w.computer && !w.gm->AlreadyEnd();
         ++frame) {
        const int before = w.board->CountReturn();
        w.Step();
        // Counts only rises, because the count drops back to 0 between two moves.
        turned += w.board->CountReturn() > before ? 1 : 0;
    }
    EXPECT_GE(turned, 4) << "at least two moves of two tiles";
    EXPECT_TRUE(w.gm->currentPlayer == w.human || w.gm->AlreadyEnd());
}

TEST(GameManagerTest, TheEndAndTheSessionStartHappenOnce) {
    MatchWorld w(kinds);
    w.AfterTutorial();
    w.Open();
    w.StartSession();
    // A copy of the list: a second board would put other tiles in it and the comparison would
    // fail.
    const auto tiles = w.board->listTiles;
    w.gm->StartSession(0);
    w.Step();
    EXPECT_EQ(w.board->listTiles, tiles) << "a second session start builds no board";
    // The first result stands. The opposite one that follows is ignored, so one win and no loss
    // are stored.
    w.gm->EndGame(true);
    w.gm->EndGame(false);
    w.Seconds(w.gm->delayEndScreen + 0.05f);
    EXPECT_EQ(w.gm->CurrentGameState, GameState::LEVEL_SUCCESS);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY_VICTORY"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY_LOOSE"), 0);
    // A turn timer running out after the end passes nothing.
    Player* before = w.gm->currentPlayer;
    w.gm->NextMove();
    EXPECT_EQ(w.gm->currentPlayer, before);
}

TEST(GameManagerTest, SideQueriesFollowTheTurnOrder) {
    MatchWorld w(kinds);
    w.AfterTutorial();
    w.Open();
    EXPECT_EQ(w.gm->GetAllPlayers(), (std::vector{w.human, w.computer}));
    EXPECT_EQ(w.gm->GetOpponent(w.human), std::vector{w.computer});
    EXPECT_EQ(w.gm->GetOpponent(w.computer), std::vector{w.human});
    w.gm->currentPlayer = w.computer;
    // Without an argument, the opponent is that of the side to play.
    EXPECT_EQ(w.gm->GetOpponent(), w.human);
    EXPECT_FALSE(w.gm->IsYouTurn());
    w.human->currentLife = 40.7f;
    w.computer->currentLife = 40.5f;
    EXPECT_FALSE(w.gm->IsWinning(w.human)) << "40.5 is above the truncated 40";
    w.computer->currentLife = 40;
    // The human's 40.7 is cut to 40 before the comparison, and equal life counts as winning.
    EXPECT_TRUE(w.gm->IsWinning(w.human));
    EXPECT_TRUE(w.gm->NoOneDead());
    w.computer->currentLife = 0;
    EXPECT_FALSE(w.gm->NoOneDead());
}

TEST(GameManagerTest, RetryReloadsTheSceneAtNormalSpeed) {
    MatchWorld w(kinds);
    w.Open();
    // Slowed down first, because the time scale is global and would otherwise carry over into the
    // reloaded scene.
    Time::SetTimeScale(0.5f);
    w.gm->Retry();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(w.engine.GetScene().ReloadRequested());
}

} // namespace
} // namespace ps
