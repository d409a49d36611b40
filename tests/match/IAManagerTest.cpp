#include "match/IAManager.h"

#include "match/BoardManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::CapturedLog;

// A real board whose lists are filled by hand: the tile-picking queries only read them.
class IAManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { board = engine.GetScene().CreateObject("Board")->AddComponent<BoardManager>(); }

    IAManager* MakeManager(std::vector<IA> tiers, std::vector<PalierOpponent> paliers,
                           PlayerStats base = {}) {
        SceneObject* object = engine.GetScene().CreateObject("IAManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<IAManager>();
        manager->listIA = std::move(tiers);
        manager->listPalier = std::move(paliers);
        manager->baseIA = base;
        object->SetActive(true);
        return manager;
    }
    Tile* AddTile(typeTiles kind) {
        SceneObject* object = engine.GetScene().CreateObject("Tile");
        auto* tile = object->AddComponent<Tile>();
        tile->type = kind;
        tile->state = Tile::StateTile::Hide;
        board->listTiles.push_back(tile);
        board->listTilesAvailable.push_back(tile);
        return tile;
    }
    void MakeKnown(std::initializer_list<Tile*> tiles) {
        for (Tile* t : tiles)
            board->listTilesTurns.push_back(t);
    }

    test::TestWorld world{2024};
    Engine& engine = world.engine;
    std::unique_ptr<PreferenceStore>& store = world.store;
    BoardManager* board = nullptr;
};

const std::vector<PalierOpponent> threeTiers = {
    {typeIA::Beginner, 0}, {typeIA::Meduim, 3}, {typeIA::Strong, 8}};

// Five standard deviations of a proportion measured over n draws.
double Tolerance(double p, int n) {
    return 5.0 * std::sqrt(std::max(p * (1 - p), 0.01) / n);
}

TEST_F(IAManagerTest, StoredCountPicksTheTierOfItsThreshold) {
    IAManager* manager = MakeManager({}, threeTiers);
    const typeIA expected[] = {typeIA::Beginner, typeIA::Beginner, typeIA::Beginner, typeIA::Meduim,
                               typeIA::Meduim,   typeIA::Meduim,   typeIA::Meduim,   typeIA::Meduim,
                               typeIA::Strong,   typeIA::Strong,   typeIA::Strong};
    for (int count = 0; count <= 10; ++count) {
        PlayerPrefs::SetInt("KEY_VictoryPalier", count);
        EXPECT_EQ(manager->SetIAPalier(), expected[count]) << "count " << count;
        EXPECT_EQ(manager->countVictory, count);
    }
    PlayerPrefs::SetInt("KEY_VictoryPalier", 250);
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Strong);
    store->DeleteAll(); // nothing stored: count 0
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Beginner);
}

TEST_F(IAManagerTest, CountBelowTheFirstThresholdGetsTheLastTierAndAnEmptyTableBeginner) {
    IAManager* manager = MakeManager({}, {{typeIA::Meduim, 2}, {typeIA::Ostrel, 5}});
    PlayerPrefs::SetInt("KEY_VictoryPalier", 1);
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Ostrel);

    manager->listPalier.clear();
    CapturedLog log;
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Beginner);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"listPalier"}));
}

TEST_F(IAManagerTest, WinsRaiseTheCountAndLossesLowerItNeverBelowZero) {
    IAManager* manager = MakeManager({}, threeTiers);
    struct Case {
        int start;
        int lose; // countvictoryLose
        bool win;
        int expected;
    };
    const Case cases[] = {{0, 3, true, 1},  {7, 3, true, 8},  {2, 3, false, 0}, {5, 3, false, 2},
                          {3, 3, false, 0}, {9, 5, false, 4}, {0, 3, false, 0}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("KEY_VictoryPalier", c.start);
        manager->countvictoryLose = c.lose;
        manager->SetIAPalier(); // the scene start reads the count
        c.win ? manager->IncrementVictory() : manager->DecrementVictory();
        EXPECT_EQ(manager->countVictory, c.expected) << c.start << (c.win ? " +win" : " -loss");
        EXPECT_EQ(PlayerPrefs::GetInt("KEY_VictoryPalier", -1), c.expected);
    }
    // Three wins from a fresh store reach the second tier at the next scene start.
    store->DeleteAll();
    manager->countvictoryLose = 3;
    manager->SetIAPalier();
    for (int i = 0; i < 3; ++i)
        manager->IncrementVictory();
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Meduim);
    manager->DecrementVictory();
    EXPECT_EQ(manager->SetIAPalier(), typeIA::Beginner);
}

TEST_F(IAManagerTest, TuningByTierWithTheFirstOfDuplicatesAndTheFallbackForMissingOnes) {
    CapturedLog log;
    IAManager* manager = MakeManager({{typeIA::Beginner, {5, 30, 20, 10}},
                                      {typeIA::Meduim, {10, 60, 40, 10}},
                                      {typeIA::Meduim, {99, 99, 99, 99}}},
                                     threeTiers, PlayerStats{1, 2, 3, 4});
    EXPECT_EQ(IAManager::instance, manager);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"Already Contain Key : Meduim"}));
    EXPECT_EQ(manager->GetIA(typeIA::Meduim).pourcentKnowTiles, 60);
    EXPECT_EQ(manager->GetIA(typeIA::Beginner).pourcentFirstMove, 5);

    const PlayerStats fallback = manager->GetIA(typeIA::Ostrel);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"Dont contain stats for IA : Ostrel"}));
    EXPECT_EQ(fallback.pourcentFirstMove, 1);
    EXPECT_EQ(fallback.pourcentLost, 4);
}

// The known pair is played with pourcentKnowTiles - pourcentLost x (combo - 1); otherwise the
// computer "forgets" and plays two tiles of different kinds.
TEST_F(IAManagerTest, KnownPairChanceFallsWithTheCombo) {
    Tile* a1 = AddTile(typeTiles::Fire);
    Tile* a2 = AddTile(typeTiles::Fire);
    Tile* b1 = AddTile(typeTiles::Heal);
    AddTile(typeTiles::Heal);
    AddTile(typeTiles::Shield);
    AddTile(typeTiles::Shield);
    MakeKnown({a1, b1, a2});
    const PlayerStats stats{0, 80, 0, 20};
    const double chances[] = {0.8, 0.6, 0.4, 0.2, 0.0, 0.0};
    const int n = 4000;
    for (int combo = 1; combo <= 6; ++combo) {
        int played = 0;
        float pourcent = 100;
        for (int i = 0; i < n; ++i) {
            bool firstMouve = false;
            std::vector<Tile*> tiles;
            ASSERT_TRUE(IAManager::ChooseTiles(stats, firstMouve, combo, pourcent, *board, tiles));
            ASSERT_EQ(tiles.size(), 2u);
            if (tiles[0] == a2 && tiles[1] == a1) {
                ++played;
            } else {
                ASSERT_NE(tiles[0]->type, tiles[1]->type) << "a forgotten pair is a sure miss";
            }
        }
        EXPECT_FLOAT_EQ(pourcent, 80.0f - 20.0f * static_cast<float>(combo - 1));
        const double p = chances[combo - 1];
        if (p == 0.0) {
            EXPECT_EQ(played, 0) << "combo " << combo;
        } else {
            EXPECT_NEAR(static_cast<double>(played) / n, p, Tolerance(p, n)) << "combo " << combo;
        }
    }
}

// No known pair: a random first tile; a seen partner is recalled with pourcentFindPair (less the
// combo's loss), else a tile of another kind. Without a seen partner the second tile is any other.
TEST_F(IAManagerTest, SeenPartnerIsRecalledWithTheFindPairChance) {
    Tile* a1 = AddTile(typeTiles::Fire);
    Tile* a2 = AddTile(typeTiles::Fire);
    Tile* b1 = AddTile(typeTiles::Heal);
    Tile* b2 = AddTile(typeTiles::Heal);
    AddTile(typeTiles::Bones);
    AddTile(typeTiles::Bones);
    MakeKnown({a1, b1});
    const PlayerStats stats{0, 0, 70, 10};
    int withPartner = 0, recalled = 0, withoutPartner = 0;
    float pourcent = 100;
    for (int i = 0; i < 9000; ++i) {
        bool firstMouve = false;
        std::vector<Tile*> tiles;
        ASSERT_TRUE(IAManager::ChooseTiles(stats, firstMouve, 2, pourcent, *board, tiles));
        ASSERT_EQ(tiles.size(), 2u);
        ASSERT_NE(tiles[0], tiles[1]);
        if (tiles[0] == a2 || tiles[0] == b2) {
            ++withPartner;
            Tile* partner = tiles[0] == a2 ? a1 : b1;
            if (tiles[1] == partner) {
                ++recalled;
            } else {
                ASSERT_NE(tiles[1]->type, tiles[0]->type) << "a failed recall is a sure miss";
            }
            EXPECT_FLOAT_EQ(pourcent, 60.0f);
        } else {
            ++withoutPartner;
        }
    }
    // The first tile is uniform over six: a third of the moves have a seen partner.
    EXPECT_NEAR(withPartner / 9000.0, 1.0 / 3, Tolerance(1.0 / 3, 9000));
    EXPECT_NEAR(static_cast<double>(recalled) / withPartner, 0.6, Tolerance(0.6, withPartner));
    EXPECT_GT(withoutPartner, 0);
}

TEST_F(IAManagerTest, LuckyFirstMoveIsASurePairAndComesOnce) {
    for (int i = 0; i < 4; ++i) {
        AddTile(static_cast<typeTiles>(i + 1));
        AddTile(static_cast<typeTiles>(i + 1));
    }
    struct Case {
        float chance;
        double expected;
    };
    const int n = 4000;
    for (const Case c : {Case{25, 0.25}, Case{0, 0.0}, Case{100, 1.0}, Case{150, 1.0}}) {
        const PlayerStats stats{c.chance, 0, 0, 0};
        int lucky = 0;
        for (int i = 0; i < n; ++i) {
            bool firstMouve = true;
            float pourcent = 100;
            std::vector<Tile*> tiles;
            ASSERT_TRUE(IAManager::ChooseTiles(stats, firstMouve, 1, pourcent, *board, tiles));
            if (!firstMouve) {
                ++lucky;
                ASSERT_EQ(tiles.size(), 2u);
                ASSERT_NE(tiles[0], tiles[1]);
                ASSERT_EQ(tiles[0]->type, tiles[1]->type);
                ASSERT_EQ(pourcent, 100); // no other chance was used
            }
        }
        if (c.expected == 0.0) {
            EXPECT_EQ(lucky, 0);
        } else if (c.expected == 1.0) {
            EXPECT_EQ(lucky, n);
        } else {
            EXPECT_NEAR(static_cast<double>(lucky) / n, c.expected, Tolerance(c.expected, n));
        }
    }
    // Once it has happened the chance never comes again.
    bool firstMouve = false;
    float pourcent = 100;
    std::vector<Tile*> tiles;
    int pairs = 0;
    for (int i = 0; i < n; ++i) {
        IAManager::ChooseTiles({100, 0, 0, 0}, firstMouve, 1, pourcent, *board, tiles);
        pairs += tiles[0]->type == tiles[1]->type ? 1 : 0;
    }
    EXPECT_NEAR(pairs / static_cast<double>(n), 1.0 / 7, Tolerance(1.0 / 7, n)); // only luck: 1 of 7 others
}

TEST_F(IAManagerTest, NoListToGiveMeansNoMove) {
    AddTile(typeTiles::Fire);
    CapturedLog log;
    bool firstMouve = true;
    float pourcent = 100;
    std::vector<Tile*> tiles{nullptr};
    EXPECT_FALSE(IAManager::ChooseTiles({100, 0, 0, 0}, firstMouve, 1, pourcent, *board, tiles));
    EXPECT_TRUE(tiles.empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, {"ERROR : Asking for too much tiles : 2"}));
}

TEST_F(IAManagerTest, ThinkingTimeStaysInItsRange) {
    for (int i = 0; i < 500; ++i) {
        const float t = IAManager::ThinkingTime({0.5f, 1.25f});
        ASSERT_GE(t, 0.5f);
        ASSERT_LE(t, 1.25f);
    }
    EXPECT_EQ(IAManager::ThinkingTime({2, 2}), 2);
}

// A computer side's plan acts through "TurnTiles" delayed calls; when its turn ends they are
// withdrawn, so no tile of its plan turns in the other side's turn.
TEST_F(IAManagerTest, PlannedTurnsAreCancelledWhenTheTurnEnds) {
    for (int i = 0; i < 3; ++i) {
        AddTile(static_cast<typeTiles>(i + 1));
        AddTile(static_cast<typeTiles>(i + 1));
    }
    MakeManager({}, threeTiers);
    SceneObject* object = engine.GetScene().CreateObject("Opponent");
    auto* computer = object->AddComponent<Player>();
    computer->typePlayer = TypePlayer::Opponent_IA;
    computer->timeThinkingFirstMove = {1, 1};
    computer->timeThinkingSecondMove = {1, 1};
    const auto run = [&](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f)
            engine.Step(1.0f / 60);
    };

    // Without an end of turn the plan runs: one tile after 1 s, the second after 2 s.
    computer->ChooseTiles();
    ASSERT_TRUE(computer->IsInvoking("TurnTiles"));
    run(1.2f);
    EXPECT_EQ(board->CountReturn(), 1);

    // The turn ends (the timer ran out) with the second tile still planned.
    computer->EndTurn();
    EXPECT_FALSE(computer->IsInvoking("TurnTiles"));
    run(3);
    EXPECT_EQ(board->CountReturn(), 1);

    // Ended before its first tile: nothing of the plan ever turns.
    board->HidePossibleOneTile();
    run(1); // the lone tile turns back
    computer->ChooseTiles();
    IAManager::CancelPlannedTurns(*computer);
    run(3);
    EXPECT_EQ(board->CountReturn(), 0);
    for (Tile* t : Alive(board->listTilesAvailable))
        EXPECT_NE(t->state, Tile::StateTile::Visible);
}

// A plan names tiles that may be gone before their turn comes (a new board dealt in between,
// as the developer shortcut does): those turns do nothing, and no tile of the new board turns.
TEST_F(IAManagerTest, PlannedTilesGoneBeforeTheirTurnAreSkipped) {
    for (int i = 0; i < 2; ++i) {
        AddTile(static_cast<typeTiles>(i + 1));
        AddTile(static_cast<typeTiles>(i + 1));
    }
    SceneObject* object = engine.GetScene().CreateObject("Opponent");
    auto* computer = object->AddComponent<Player>();
    computer->typePlayer = TypePlayer::Opponent_IA;
    computer->timeThinkingFirstMove = {1, 1};
    computer->timeThinkingSecondMove = {1, 1};
    computer->ChooseTiles();
    ASSERT_TRUE(computer->IsInvoking("TurnTiles"));

    for (Tile* t : Alive(board->listTiles))
        Destroy(&t->GameObject());
    board->listTiles.clear();
    board->listTilesAvailable.clear();
    engine.Step(1.0f / 60); // the old tiles go at the end of this frame
    for (int i = 0; i < 2; ++i) {
        AddTile(static_cast<typeTiles>(i + 1));
        AddTile(static_cast<typeTiles>(i + 1));
    }
    for (int f = 0; f < 3 * 60; ++f)
        engine.Step(1.0f / 60);
    EXPECT_EQ(board->CountReturn(), 0);
    for (Tile* t : Alive(board->listTilesAvailable))
        EXPECT_EQ(t->state, Tile::StateTile::Hide);
}

} // namespace
} // namespace ps
