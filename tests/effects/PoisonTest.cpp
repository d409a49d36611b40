// Poison: the ball lands without taking life; the victim then loses the amount at the start of
// each of its own next turns, through any shield; a new poison replaces the running one.
#include "FlightMatch.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::FlightMatch;

class PoisonTest : public ::testing::Test {
  protected:
    Player& victim() { return *m.world.computer; }
    // The turn passes from the human to the computer: the start of one of its own turns.
    void ComputerTurn() {
        ASSERT_EQ(m.world.gm->currentPlayer, m.world.human);
        m.PassTurn();
        ASSERT_EQ(m.world.gm->currentPlayer, m.world.computer);
    }
    void HumanTurn() {
        ASSERT_EQ(m.world.gm->currentPlayer, m.world.computer);
        m.PassTurn();
        ASSERT_EQ(m.world.gm->currentPlayer, m.world.human);
    }
    FlightMatch m;
};

TEST_F(PoisonTest, TicksThroughShieldsAtTheStartOfTheVictimsOwnTurnsOnly) {
    m.Offer(m.Poison(2, 3));
    m.Offer(m.StandIn(typeTiles::Bones, -10));
    m.Offer(m.StandIn(typeTiles::Heal, 0, TargetType::Own));
    m.Open({{3, 2}});
    victim().AddShield(FlightMatch::ShieldPrefab());

    m.FindNow(typeTiles::Poison);
    EXPECT_EQ(m.Made("poisonBall"), 1);
    m.world.haptics.Clear();
    m.world.Seconds(1.1f);
    EXPECT_EQ(m.Live("poisonBall"), nullptr);
    EXPECT_EQ(victim().currentLife, 100) << "the landing itself takes no life";
    EXPECT_EQ(victim().countShield, 1);
    EXPECT_EQ(victim().CurrentTurnPoison(), 3);
    EXPECT_EQ(victim().DmgPoison(), 2);
    EXPECT_EQ(m.Made("poisonImpact"), 1);
    EXPECT_EQ(m.Made("poisonCloud"), 1);
    EXPECT_EQ(m.MediumPulses(), 1) << "a medium pulse on landing";
    EXPECT_EQ(m.HeavyPulses(), 0);

    ComputerTurn();
    EXPECT_EQ(victim().currentLife, 98);
    EXPECT_EQ(victim().countShield, 1) << "the charge is neither used nor in the way";
    EXPECT_EQ(victim().CurrentTurnPoison(), 2);
    HumanTurn();
    EXPECT_EQ(victim().currentLife, 98) << "the thrower's turns do not count";
    ComputerTurn();
    EXPECT_EQ(victim().currentLife, 96);
    // A found pair gives the computer another play: not a new turn, no tick.
    m.Find(typeTiles::Bones);
    ASSERT_EQ(victim().CurrentCombo(), 2);
    EXPECT_EQ(victim().currentLife, 96);
    EXPECT_EQ(victim().CurrentTurnPoison(), 1);
    HumanTurn();
    ComputerTurn();
    EXPECT_EQ(victim().currentLife, 94);
    EXPECT_EQ(victim().CurrentTurnPoison(), 0);
    m.world.Step();
    EXPECT_EQ(m.Live("poisonCloud"), nullptr) << "the cloud goes with the last poisoned turn";
    HumanTurn();
    ComputerTurn();
    EXPECT_EQ(victim().currentLife, 94) << "three turns, then over";
}

TEST_F(PoisonTest, ASecondPoisonReplacesCountAndAmountAndKeepsTheOneCloud) {
    m.Offer(m.Poison(2, 3), 1);
    m.Offer(m.StandIn(typeTiles::Bones, -10), 0); // dealt once; the third pair is a second poison
    m.Open({{3, 2}});
    ASSERT_EQ(m.world.TilesOf(typeTiles::Poison).size(), 4u);

    m.FindNow(typeTiles::Poison);
    m.world.Seconds(1.1f);
    ComputerTurn();
    HumanTurn();
    ComputerTurn();
    ASSERT_EQ(victim().currentLife, 96);
    ASSERT_EQ(victim().CurrentTurnPoison(), 1);
    HumanTurn();

    // The second pair's copies carry a stronger, longer poison.
    for (Tile* t : m.world.TilesOf(typeTiles::Poison)) {
        auto* e = dynamic_cast<Poison_Tile*>(t->effect.Get());
        ASSERT_NE(e, nullptr);
        e->amountToEdit = 5;
        e->turnPoison = 4;
    }
    m.FindNow(typeTiles::Poison);
    m.world.Seconds(1.1f);
    EXPECT_EQ(victim().CurrentTurnPoison(), 4);
    EXPECT_EQ(victim().DmgPoison(), 5) << "poisons do not add up";
    EXPECT_EQ(m.Made("poisonCloud"), 1);
    EXPECT_NE(m.Live("poisonCloud"), nullptr);
    ComputerTurn();
    EXPECT_EQ(victim().currentLife, 91);
    EXPECT_EQ(victim().CurrentTurnPoison(), 3);
}

} // namespace
} // namespace ps
