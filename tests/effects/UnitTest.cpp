// Units: a pair summons two, one on each side path; each walks by fraction of its path (the human
// side's forwards, the other side's backwards), strikes its target's tower at the end and dies;
// two enemy units that touch destroy each other and hurt nobody.
#include "FlightMatch.h"
#include "platform/core/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <set>

namespace ps {
namespace {

using test::FlightMatch;

// Skips units that have already died. The pointers it returns hold only until time moves on, since
// a unit may strike or meet an enemy in any step.
std::vector<Unit*> Units(const Player& side) {
    std::vector<Unit*> out;
    for (const Ref<Unit>& u : side.listUnit)
        if (Unit* unit = u.Get()) out.push_back(unit);
    return out;
}

// The direction in which the unit's model looks, to be compared with the direction of the path by
// a dot product.
Vec3 Facing(const Unit& u) {
    return u.GetTransform().Rotation() * math::Forward();
}

// Offers the units together with a Bones and a Heal pair, so that finding the unit pair doesn't
// finish the round and the turn can go on.
class UnitTest : public ::testing::Test {
  protected:
    void OpenWithUnits(int amount, float speed = 4) {
        m.unitSpeed = speed;
        m.Offer(m.Spawn(amount));
        m.Offer(m.StandIn(typeTiles::Bones, -10));
        m.Offer(m.StandIn(typeTiles::Heal, 0, TargetType::Own));
        m.Open({{3, 2}});
    }
    FlightMatch m;
};

// Each unit carries the scaled amount as a positive number: -3 in round 2 makes a strike of 6. The
// pair therefore reports -12, and the predicted life drops to 88 at once, long before a unit
// arrives.
TEST_F(UnitTest, APairSummonsTwoUnitsOnTheTwoPathsStrikingForTheRoundScaledAmount) {
    OpenWithUnits(-3);
    m.world.board->currentManche = 2;
    Tile* first = m.First(typeTiles::Unit_1);
    m.FindNow(typeTiles::Unit_1);
    EXPECT_EQ(first->DMGDeal(), -12) << "the two strikes together";
    EXPECT_FLOAT_EQ(m.world.computer->predictionLife, 100 - 12);
    const std::vector<Unit*> units = Units(*m.world.human);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(m.Made("unit"), 2);
    // Being a set, it matches the two expected paths only if the units took different ones.
    std::set<SplinePath*> paths;
    for (Unit* u : units) {
        EXPECT_EQ(u->dmgUnit, 6);
        EXPECT_EQ(u->CurrentThrower(), m.world.human);
        EXPECT_EQ(u->CurrentTarget(), m.world.computer);
        paths.insert(u->CurrentSpline());
    }
    EXPECT_EQ(paths, (std::set<SplinePath*>{m.rightWay, m.leftWay}));
    EXPECT_EQ(m.Made("spawnOpponent"), 2) << "the bursts for units walking at the other side";
    EXPECT_EQ(m.world.human->CurrentCombo(), 2) << "the turn goes on while they walk";
}

// Spawns one unit for each side directly, without finding a pair, so both start together on the
// right path. The raw pointers are used to the end, so the walk must stop before the two meet:
// each covers 3.4 units, which calls for a path longer than 6.8.
TEST_F(UnitTest, TheHumanSidesUnitsWalkForwardAndTheOtherSidesBackward) {
    OpenWithUnits(-3, 2);
    m.world.human->SpawnUnit(m.UnitPrefab(), {m.world.computer}, 3);
    m.world.computer->SpawnUnit(m.UnitPrefab(), {m.world.human}, 3);
    Unit* mine = Units(*m.world.human).at(0);
    Unit* theirs = Units(*m.world.computer).at(0);
    ASSERT_EQ(mine->CurrentSpline(), theirs->CurrentSpline()) << "both sides start on the right path";
    SplinePath& path = *mine->CurrentSpline();

    EXPECT_EQ(mine->currentState, stateUnit::IDLE);
    EXPECT_FLOAT_EQ(mine->CurrentRatioProgress(), 0);
    EXPECT_FLOAT_EQ(theirs->CurrentRatioProgress(), 1);
    EXPECT_LT(glm::distance(mine->GetTransform().Position(), path.GetPositionAtFraction(0)), 1e-4f);
    EXPECT_LT(glm::distance(theirs->GetTransform().Position(), path.GetPositionAtFraction(1)), 1e-4f);
    EXPECT_EQ(mine->model3D->GetTransform().LocalScale(), Vec3(0)) << "grows in from nothing";

    // By now the model has grown to full size and the unit has gone from idle to walking.
    m.world.Seconds(0.5f);
    EXPECT_EQ(mine->currentState, stateUnit::Move);
    EXPECT_TRUE(mine->anim->GetBool("Walk"));
    EXPECT_NEAR(mine->model3D->GetTransform().LocalScale().x, 1.0f, 0.02f);
    float lastMine = mine->CurrentRatioProgress();
    float lastTheirs = theirs->CurrentRatioProgress();
    // Three steps of 0.4 s after the first 0.5 s, 1.7 s in all. In each, the human side's fraction
    // must rise and the other side's must fall.
    for (int i = 0; i < 3; ++i) {
        m.world.Seconds(0.4f);
        EXPECT_GT(mine->CurrentRatioProgress(), lastMine);
        EXPECT_LT(theirs->CurrentRatioProgress(), lastTheirs);
        lastMine = mine->CurrentRatioProgress();
        lastTheirs = theirs->CurrentRatioProgress();
        // The position is a distance measured from the start of the path for both sides, so it
        // counts down from the full length for a unit walking backwards.
        EXPECT_NEAR(mine->CurrentPos(), mine->CurrentRatioProgress() * path.Length(), 1e-3f);
        EXPECT_LT(glm::distance(mine->GetTransform().Position(), path.GetPositionAtFraction(lastMine)),
                  1e-3f);
        EXPECT_GT(glm::dot(Facing(*mine), path.GetForwardAtFraction(lastMine)), 0.99f);
        // Negated because this unit walks against the direction of the path and must face the way
        // it goes.
        EXPECT_GT(glm::dot(Facing(*theirs), -path.GetForwardAtFraction(lastTheirs)), 0.99f);
    }
    // 2 units a second from either end: the first 1.7 s bring each 3.4 units along.
    EXPECT_NEAR(mine->CurrentPos(), 2 * 1.7f, 0.1f);
    // The distance the other side's unit has covered is what is missing from the full length.
    EXPECT_NEAR(path.Length() - theirs->CurrentPos(), 2 * 1.7f, 0.1f);
}

TEST_F(UnitTest, AUnitReachingTheEndStrikesOnceAndDiesInItsThrowersColour) {
    OpenWithUnits(-3);
    m.FindNow(typeTiles::Unit_1);
    // A copy of the references, since the side's own list is emptied as its units die.
    std::vector<Ref<Unit>> units = m.world.human->listUnit;
    // Drops the pulses of the activation, so that the two counted below are those of the strikes.
    m.world.haptics.Clear();
    m.world.Seconds(2.0f);
    EXPECT_EQ(m.world.computer->currentLife, 100) << "still on their way";
    // Goes step by step and stops as soon as the last unit is gone, because the bursts last less
    // than a second more. After 120 steps it gives up, and the checks below fail instead of the
    // test hanging.
    for (int i = 0; i < 120 && !m.world.human->listUnit.empty(); ++i)
        m.world.Step();
    EXPECT_EQ(m.world.computer->currentLife, 94) << "two strikes of 3";
    for (const Ref<Unit>& u : units)
        EXPECT_FALSE(u) << "each dies with its strike";
    EXPECT_TRUE(m.world.human->listUnit.empty());
    EXPECT_EQ(m.HeavyPulses(), 2);
    std::vector<ParticleSystem*> bursts;
    // An object marked for destruction may still be in the scene's list, so those are left out.
    for (const auto& o : m.world.engine.GetScene().Objects())
        if (o->name == "UnitDie" && !o->IsDestroying()) bursts.push_back(o->GetComponent<ParticleSystem>());
    ASSERT_EQ(bursts.size(), 2u) << "the die bursts outlive their units";
    for (ParticleSystem* p : bursts) {
        // Without a parent, a burst doesn't vanish with the unit that caused it.
        EXPECT_EQ(p->GameObject().GetTransform().Parent(), nullptr);
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_EQ(p->StartColor(), m.world.human->color_Player);
    }
    m.world.Seconds(1);
    EXPECT_EQ(m.Live("UnitDie"), nullptr) << "and go once played out";
}

// A charge covers a single strike, so of the two strikes of 3 one is lost and the life ends at 97.
// The unit that hit the shield is used up like the other.
TEST_F(UnitTest, AShieldChargeTakesAStrikeAndTheUnitDiesAllTheSame) {
    OpenWithUnits(-3);
    m.world.computer->AddShield(FlightMatch::ShieldPrefab());
    m.FindNow(typeTiles::Unit_1);
    m.world.Seconds(3.5f);
    EXPECT_EQ(m.world.computer->countShield, 0);
    EXPECT_EQ(m.world.computer->currentLife, 97) << "one strike absorbed, the other lands";
    EXPECT_TRUE(m.world.human->listUnit.empty());
}

// The target loses while both units are still walking. They finish their way and are removed, but
// the life stays at 0.
TEST_F(UnitTest, AUnitArrivingAfterItsTargetHasLostChangesNothingAndDies) {
    OpenWithUnits(-3);
    m.FindNow(typeTiles::Unit_1);
    m.world.computer->EditLife(-100, false);
    ASSERT_EQ(m.world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
    m.world.Seconds(3.5f);
    EXPECT_EQ(m.world.computer->currentLife, 0);
    EXPECT_TRUE(m.world.human->listUnit.empty());
    EXPECT_EQ(m.Made("unit"), 2);
    EXPECT_EQ(m.Live("Unit"), nullptr);
}

TEST_F(UnitTest, TwoEnemyUnitsThatMeetBothDieAndNoTowerIsHurt) {
    OpenWithUnits(-3, 1);
    // A side sends its units to the right path first and then alternates. The human side's three
    // go right, left and right, so the computer's one unit meets an enemy on the right path.
    m.world.human->SpawnUnit(m.UnitPrefab(), {m.world.computer}, 3);
    m.world.computer->SpawnUnit(m.UnitPrefab(), {m.world.human}, 3);
    // A second unit of the same side on the same path passes through its friend.
    m.world.human->SpawnUnit(m.UnitPrefab(), {m.world.computer}, 3); // left
    m.world.human->SpawnUnit(m.UnitPrefab(), {m.world.computer}, 3); // right, behind the first
    Ref<Unit> follower = m.world.human->listUnit.back();
    m.world.haptics.Clear();
    // At 1 unit a second this gives the survivors time to reach the end of their path.
    m.world.Seconds(11);
    EXPECT_EQ(m.world.human->currentLife, 100);
    EXPECT_TRUE(m.world.computer->listUnit.empty());
    EXPECT_EQ(m.HeavyPulses(), 2 + 2) << "the two that met, then the two that struck";
    // Its fate is the same either way: it has met the enemy or has struck, and a unit dies of
    // both.
    EXPECT_FALSE(follower);
    // Two strikes of 3 take 100 to 94; the third unit of the human side was lost in the meeting.
    EXPECT_EQ(m.world.computer->currentLife, 94) << "the left one and one of the two on the right struck";
}

// Each strike of 500 would be fatal, so the board holds the turn back, with the combo at 1. One
// enemy on each path destroys both units, and once no blow is left to come the board must give the
// turn back and count the pair.
TEST_F(UnitTest, AnEnemyUnitPairOnTheWayStopsABlowPredictedFatalAndTheMatchGoesOn) {
    OpenWithUnits(-500, 1);
    // The computer's units are already on their way back along both paths.
    m.world.computer->SpawnUnit(m.UnitPrefab(), {m.world.human}, 5);
    m.world.computer->SpawnUnit(m.UnitPrefab(), {m.world.human}, 5);
    m.FindNow(typeTiles::Unit_1);
    EXPECT_TRUE(m.world.board->WaitingPredictedBlow());
    EXPECT_EQ(m.world.human->CurrentCombo(), 1);
    // At 1 unit a second, long enough for the units coming from both ends to meet on their way.
    m.world.Seconds(6);
    EXPECT_TRUE(m.world.human->listUnit.empty());
    EXPECT_TRUE(m.world.computer->listUnit.empty());
    EXPECT_EQ(m.world.computer->currentLife, 100);
    EXPECT_EQ(m.world.human->currentLife, 100);
    EXPECT_FALSE(m.world.board->WaitingPredictedBlow());
    EXPECT_FALSE(m.world.board->cantReturn);
    EXPECT_EQ(m.world.gm->CurrentGameState, GameState::IN_GAME);
    EXPECT_EQ(m.world.human->CurrentCombo(), 2) << "play resumes as after any found pair";
    m.Find(typeTiles::Bones);
    EXPECT_EQ(m.world.computer->currentLife, 90);
}

// The first unit of a side takes the right path, so clearing that one leaves it nowhere to walk.
// It logs an error and strikes at once for 3, because a unit that never arrived would leave a
// predicted blow waiting forever.
TEST_F(UnitTest, AUnitWithoutAPathStrikesAtOnceSoTheMatchCannotStall) {
    OpenWithUnits(-3);
    m.decor->right_way.Reset();
    m.world.human->SpawnUnit(m.UnitPrefab(), {m.world.computer}, 3);
    EXPECT_TRUE(m.world.log.Has(LogLevel::Error, {"no path"}));
    m.world.Seconds(0.1f);
    EXPECT_EQ(m.world.computer->currentLife, 97);
    EXPECT_TRUE(m.world.human->listUnit.empty());
}

// Three units walk, yet only the two summoned by the pair are recorded as spawned; the computer's
// comes from a direct SpawnUnit call. It destroys the right-hand unit, so one strike of 3 is left
// and the life ends at 97.
TEST_F(UnitTest, SpawnsStrikesAndMutualDestructionAreTraced) {
    OpenWithUnits(-3, 1);
    const test::TempFolder folder;
    const std::filesystem::path file = folder / "units.jsonl";
    ASSERT_TRUE(Trace::Open(file.string()));
    m.FindNow(typeTiles::Unit_1);                                    // right, then left
    m.world.computer->SpawnUnit(m.UnitPrefab(), {m.world.human}, 3); // meets the right one
    m.world.Seconds(11);
    Trace::Close();
    const auto records = FlightMatch::ReadTrace(file);
    const std::string human = m.world.human->namePlayer;
    const std::string computer = m.world.computer->namePlayer;

    int spawned = 0;
    int struck = 0;
    int destroyed = 0;
    // The trace may hold records of other types, so they are sorted by type and the rest ignored.
    // Amounts of units are positive here, unlike the negative amounts of shots.
    for (const nlohmann::json& r : records) {
        if (r["type"] == "unit_spawned") {
            ++spawned;
            EXPECT_EQ(r["kind"], "Unit_1");
            EXPECT_EQ(r["thrower"], human);
            EXPECT_EQ(r["target"], computer);
            EXPECT_EQ(r["amount"], 3);
        } else if (r["type"] == "unit_struck") {
            ++struck;
            EXPECT_EQ(r["target"], computer);
            EXPECT_EQ(r["amount"], 3);
        } else if (r["type"] == "units_destroyed") {
            ++destroyed;
            // The two names must differ, since units of the same side pass through each other.
            EXPECT_NE(r["thrower"], r["enemy"]);
        }
    }
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(struck, 1) << "the left one";
    EXPECT_EQ(destroyed, 1) << "one record for the two";
    EXPECT_EQ(m.world.computer->currentLife, 97);
}

} // namespace
} // namespace ps
