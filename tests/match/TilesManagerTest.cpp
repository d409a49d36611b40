/*
 * Checks how the tile catalogue chooses kinds for a board and makes tiles of them. Each test
 * builds a world from its own list of kinds and weights and wakes it by activating the root,
 * without running the match. The first pairs go through the kinds taking part in catalogue order,
 * and later pairs are drawn from an urn holding each kind as often as its weight; avoiding a kind
 * changes both. Tests of chance reseed the generator each round, so a run is repeatable, and
 * compare totals with the expected share within a margin.
 */
#include "match/TilesManager.h"

#include "platform/core/Random.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ps {
namespace {

using test::KindSpec;
using test::MatchWorld;
using test::TestEffect;

// Five standard deviations of a binomial count of n trials with chance p.
double FiveSigma(double p, int n) {
    // For the rarity draws below, p = 2/3 and n = 6000 give a deviation of about 36.5, so some 183
    // either side of the expected 4000.
    return 5.0 * std::sqrt(n * p * (1 - p));
}

// The order is what the first pairs follow. Heal's weight of 0 separates the two rules: it gets
// its first pair but can't be drawn afterwards.
const std::vector<KindSpec> fireHealShield = {
    {typeTiles::Fire, 2}, {typeTiles::Heal, 0}, {typeTiles::Shield, 1}};

TEST(TilesManagerTest, FirstPairsFollowTheCatalogueThenRarityDrawsFollowTheWeights) {
    MatchWorld world(fireHealShield);
    world.root->SetActive(true); // the catalogue wakes; no frame, so the scene start leaves it whole
    TilesManager& tiles = *world.tiles;
    ASSERT_EQ(tiles.KindsTakingPart(), (std::vector{typeTiles::Fire, typeTiles::Heal, typeTiles::Shield}));
    // Heal (weight 0) is never in the urn; Fire twice, Shield once.
    EXPECT_EQ(tiles.RarityUrn(), (std::vector{typeTiles::Fire, typeTiles::Fire, typeTiles::Shield}));

    // A board of five pairs, dealt under many seeds.
    const int seeds = 3000;
    std::map<typeTiles, int> drawn;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        // Indexes 0 to 2 are below the number of kinds, so they must give the catalogue order
        // whatever the seed; 3 and 4 are the first that draw from the urn.
        ASSERT_EQ(tiles.GetTileType(0), typeTiles::Fire);
        ASSERT_EQ(tiles.GetTileType(1), typeTiles::Heal);
        ASSERT_EQ(tiles.GetTileType(2), typeTiles::Shield);
        ++drawn[tiles.GetTileType(3)];
        ++drawn[tiles.GetTileType(4)];
    }
    const int draws = 2 * seeds;
    EXPECT_EQ(drawn[typeTiles::Heal], 0);
    // The two counts must make up all the draws, so no other kind can have come up.
    EXPECT_EQ(drawn[typeTiles::Fire] + drawn[typeTiles::Shield], draws);
    EXPECT_NEAR(drawn[typeTiles::Fire], draws * 2.0 / 3.0, FiveSigma(2.0 / 3.0, draws));
}

TEST(TilesManagerTest, ABoardWithFewerPairsThanKindsDealsTheFirstKindsOnly) {
    MatchWorld world(fireHealShield);
    world.root->SetActive(true);
    // Four places make two pairs for three kinds, so the last kind, Shield, gets none.
    world.board->sizeBoard = {{2, 2}};
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        world.board->InitBoard();
        std::map<typeTiles, int> count;
        for (Tile* t : Alive(world.board->listTiles))
            ++count[t->type];
        // Comparing the whole map also shows that no third kind was dealt, as it would add an
        // entry.
        EXPECT_EQ(count, (std::map<typeTiles, int>{{typeTiles::Fire, 2}, {typeTiles::Heal, 2}})) << seed;
    }
}

TEST(TilesManagerTest, AvoidingAKindTwiceKeepsOneEntryAndReadmittingRestoresItsPlace) {
    MatchWorld world(fireHealShield);
    world.root->SetActive(true);
    TilesManager& tiles = *world.tiles;
    tiles.AddAvoidTyle(typeTiles::Heal);
    tiles.AddAvoidTyle(typeTiles::Heal);
    EXPECT_EQ(tiles.avoidTiles, std::vector{typeTiles::Heal});
    EXPECT_TRUE(tiles.IsAvoid(typeTiles::Heal));
    EXPECT_EQ(tiles.KindsTakingPart(), (std::vector{typeTiles::Fire, typeTiles::Shield}));
    EXPECT_EQ(tiles.GetTile(typeTiles::Heal), nullptr);
    // Indexes count only the kinds taking part, so with Heal out, index 1 moves on to Shield.
    EXPECT_EQ(tiles.GetTileType(1), typeTiles::Shield);

    tiles.AddAvoidTyle(typeTiles::Fire);
    EXPECT_EQ(tiles.RarityUrn(), std::vector{typeTiles::Shield}) << "the urn follows the kinds taking part";

    // One removal is enough for Heal although it was avoided twice. The kinds then stand in
    // catalogue order again, not in the order they were avoided or readmitted.
    tiles.RemoveAvoidTile(typeTiles::Heal);
    tiles.RemoveAvoidTile(typeTiles::Fire);
    EXPECT_TRUE(tiles.avoidTiles.empty());
    EXPECT_EQ(tiles.KindsTakingPart(), (std::vector{typeTiles::Fire, typeTiles::Heal, typeTiles::Shield}));
    ASSERT_NE(tiles.GetTile(typeTiles::Heal), nullptr);
    EXPECT_EQ(tiles.GetTile(typeTiles::Heal)->type, typeTiles::Heal);
}

TEST(TilesManagerTest, ASecondTemplateOfAKindIsLoggedAndTheFirstIsKept) {
    // The repeated Fire has a weight of 7 so that the urn gives it away: replacing the first would
    // put seven Fires there, adding to it nine, and keeping the first leaves two.
    MatchWorld world({{typeTiles::Fire, 2}, {typeTiles::Shield, 1}, {typeTiles::Fire, 7}});
    world.root->SetActive(true);
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"Duplicata Tiles Effect : Fire"}));
    EXPECT_EQ(world.tiles->CountUniqueTiles(), 2);
    EXPECT_EQ(world.tiles->RarityUrn(), (std::vector{typeTiles::Fire, typeTiles::Fire, typeTiles::Shield}));
}

TEST(TilesManagerTest, RemoveTilesLeavesOutOneUniformKindTwoTimesInThree) {
    const int seeds = 3000;
    std::map<int, int> outcome; // -1: nothing left out, else the kind
    MatchWorld world(fireHealShield);
    world.root->SetActive(true);
    for (int seed = 1; seed <= seeds; ++seed) {
        // Without this, kinds left out under earlier seeds would still be missing and the outcomes
        // would not be independent.
        world.ReadmitAll();
        Random::InitState(static_cast<std::uint64_t>(seed));
        world.tiles->RemoveTiles();
        ASSERT_LE(world.tiles->avoidTiles.size(), 1u);
        ++outcome[world.tiles->avoidTiles.empty() ? -1 : static_cast<int>(world.tiles->avoidTiles[0])];
    }
    // One time in three nothing goes, about 1000 of 3000. The other two thirds are shared by three
    // kinds, 2/9 or about 667 each; weights play no part, so Heal is left out as often as Fire.
    EXPECT_NEAR(outcome[-1], seeds / 3.0, FiveSigma(1.0 / 3, seeds));
    for (typeTiles k : {typeTiles::Fire, typeTiles::Heal, typeTiles::Shield})
        EXPECT_NEAR(outcome[static_cast<int>(k)], seeds * 2.0 / 9, FiveSigma(2.0 / 9, seeds)) << EnumName(k);
}

TEST(TilesManagerTest, NoEffectTilesAlwaysGetTheBlankTemplate) {
    // The catalogue even holds a NoEffect kind of its own; the board's lone tile ignores it.
    MatchWorld world({{typeTiles::NoEffect, 1}, {typeTiles::Fire, 1}});
    world.root->SetActive(true);
    Tile* blank = world.tiles->SpawnTile(typeTiles::NoEffect, {0, 0, 0}, world.parentTiles);
    ASSERT_NE(blank, nullptr);
    // The effect's label tells which template built it, which the tile's type alone can't show, as
    // both candidates are of kind NoEffect.
    auto* effect = dynamic_cast<TestEffect*>(blank->effect.Get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->label, "tileNoEffect");
    EXPECT_EQ(blank->type, typeTiles::NoEffect);

    Tile* fire = world.tiles->SpawnTile(typeTiles::Fire, {1, 0, 0}, world.parentTiles);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(dynamic_cast<TestEffect*>(fire->effect.Get())->label, "Fire");
    EXPECT_EQ(fire->GetTransform().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(&fire->GetTransform().Parent()->Object(), world.parentTiles);
}

TEST(TilesManagerTest, AKindNotTakingPartMakesNoTile) {
    MatchWorld world(fireHealShield);
    world.root->SetActive(true);
    world.tiles->AddAvoidTyle(typeTiles::Shield);
    // Two different reasons for getting no tile: Shield is in the catalogue but avoided, Bones was
    // never in it.
    EXPECT_EQ(world.tiles->SpawnTile(typeTiles::Shield, {0, 0, 0}, world.parentTiles), nullptr);
    EXPECT_EQ(world.tiles->SpawnTile(typeTiles::Bones, {0, 0, 0}, world.parentTiles), nullptr);
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"Bones"}));
}

} // namespace
} // namespace ps
