// Fire, lightning and arrows: one shot per pair, flying over `travelSpeed` seconds along the
// arc and landing its round-scaled blow on every target, whatever has happened meanwhile.
#include "FlightMatch.h"
#include "platform/core/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

namespace ps {
namespace {

using test::FlightMatch;

// One row of the table behind the first test. `make` hides which builder a kind uses, and `ball`
// and `impact` are the object names under which its shot and its burst are counted and looked up.
struct ProjectileKind {
    const char* name;
    typeTiles type;
    std::function<Prefab(FlightMatch&, int amount, TargetType target, float travelSpeed)> make;
    const char* ball;
    const char* impact;
};

// Each row takes the match as an argument instead of holding a finished prefab, because the loop
// builds a new FlightMatch for every kind.
const std::vector<ProjectileKind> kKinds = {
    {"fire", typeTiles::Fire, [](FlightMatch& m, int a, TargetType t, float s) { return m.Fire(a, t, s); },
     "fireBall", "fireImpact"},
    {"lightning", typeTiles::Electric,
     [](FlightMatch& m, int a, TargetType t, float s) { return m.Electric(a, t, s); }, "electricBall",
     "electricImpact"},
    {"arrow", typeTiles::Arrow, [](FlightMatch& m, int a, TargetType t, float s) { return m.Arrow(a, t, s); },
     "arrow", "arrowImpact"},
};

// Walks one 1.5 s flight past its launch, its midpoint, a moment just before landing and one just
// after. The thrown amount is -5 and the round is 2, so the blow is 10 and takes the target from
// 100 to 90.
TEST(ProjectileTest, EachKindLandsItsRoundScaledBlowOnlyAfterItsFlight) {
    for (const ProjectileKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        FlightMatch m;
        m.Offer(kind.make(m, -5, TargetType::Opponent, 1.5f));
        m.Offer(m.StandIn(typeTiles::Bones, -10));
        m.Open({{2, 2}});
        // Set between opening the board and finding the pair, since the activation scales the
        // amount by the round it finds on the board.
        m.world.board->currentManche = 2;

        m.FindNow(kind.type);
        EXPECT_EQ(m.world.computer->currentLife, 100) << "nothing lands during the activation";
        EXPECT_EQ(m.Made(kind.ball), 1) << "one shot per pair";
        // This raw pointer is good only while the shot flies. After the landing the test asks for
        // the ball by name again instead of touching it.
        SceneObject* ball = m.Live(kind.ball);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->GetTransform().Parent(), nullptr) << "a free object in the world";
        EXPECT_EQ(m.world.human->CurrentCombo(), 2) << "the turn goes on while the shot flies";

        // Half of the 1.5 s flight, where the height of the arc shows best.
        m.world.Seconds(0.75f);
        EXPECT_GT(ball->GetTransform().Position().y, 4.0f) << "high over the board halfway";
        // 1.45 s in all, 0.05 s short of the landing, so life, pulse and burst must all still be
        // untouched.
        m.world.Seconds(0.7f);
        EXPECT_EQ(m.world.computer->currentLife, 100);
        EXPECT_EQ(m.HeavyPulses(), 0);
        EXPECT_EQ(m.Made(kind.impact), 0);

        // 1.55 s in all, just past the end of the flight.
        m.world.Seconds(0.1f);
        EXPECT_EQ(m.world.computer->currentLife, 90) << "-5 in round 2";
        EXPECT_EQ(m.world.human->currentLife, 100);
        EXPECT_EQ(m.Live(kind.ball), nullptr) << "the shot is gone on landing";
        EXPECT_EQ(m.Made(kind.impact), 1);
        EXPECT_EQ(m.HeavyPulses(), 1);
        // Leaves time for a second landing, which would bring the life down to 80.
        m.world.Seconds(2);
        EXPECT_EQ(m.world.computer->currentLife, 90) << "it lands once";
    }
}

// The charge is used up in place of the 5 life, so the life stays at 100 and the shield count
// falls to 0. The burst belongs to the landing and not to the damage, so it is still made.
TEST(ProjectileTest, AShieldChargeTakesTheLandingAndTheBurstStillPlays) {
    FlightMatch m;
    m.Offer(m.Fire(-5));
    m.Offer(m.StandIn(typeTiles::Bones, -10));
    m.Open({{2, 2}});
    m.world.computer->AddShield(FlightMatch::ShieldPrefab());
    m.FindNow(typeTiles::Fire);
    m.world.Seconds(1.2f);
    EXPECT_EQ(m.world.computer->currentLife, 100);
    EXPECT_EQ(m.world.computer->countShield, 0);
    EXPECT_EQ(m.Made("fireImpact"), 1);
}

// The number of targets changes what happens on landing, not at launch: one ball flies, then each
// side loses 7 in round 1 (100 to 93) and gets a burst of its own.
TEST(ProjectileTest, BothHitsEverySideTheThrowerIncluded) {
    FlightMatch m;
    m.Offer(m.Electric(-7, TargetType::Both));
    m.Offer(m.StandIn(typeTiles::Bones, -10));
    m.Open({{2, 2}});
    m.FindNow(typeTiles::Electric);
    EXPECT_EQ(m.Made("electricBall"), 1) << "one ball, whatever the number of targets";
    m.world.Seconds(1.2f);
    EXPECT_EQ(m.world.human->currentLife, 93);
    EXPECT_EQ(m.world.computer->currentLife, 93);
    EXPECT_EQ(m.Made("electricImpact"), 2);
}

// The target is brought to 0 while the shot is in the air, so the landing meets a match that is
// already decided. It must neither push the life below 0 nor move the game state on again.
TEST(ProjectileTest, ALandingOnASideThatHasLostChangesNothingAndStillShowsTheBurst) {
    FlightMatch m;
    m.Offer(m.Fire(-5));
    m.Offer(m.StandIn(typeTiles::Bones, -10));
    m.Open({{2, 2}});
    m.FindNow(typeTiles::Fire);
    m.world.computer->EditLife(-100, false);
    // Checked before the landing, because the rest proves nothing about a lost side unless the
    // match has really been decided by now.
    ASSERT_EQ(m.world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
    m.world.Seconds(1.2f);
    EXPECT_EQ(m.world.computer->currentLife, 0);
    EXPECT_EQ(m.world.human->currentLife, 100);
    EXPECT_EQ(m.Made("fireImpact"), 1);
    EXPECT_EQ(m.world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
}

// Both shots get a 6 s flight, so the four quarter-second samples all fall in its first second,
// with both objects still alive behind the raw pointers.
TEST(ProjectileTest, AnArrowPointsAlongItsArcWhileAFireballKeepsItsOrientation) {
    FlightMatch m;
    m.Offer(m.Arrow(-5, TargetType::Opponent, 6));
    m.Offer(m.Fire(-5, TargetType::Opponent, 6));
    m.Open({{2, 2}});
    m.FindNow(typeTiles::Arrow);
    m.FindNow(typeTiles::Fire);
    SceneObject* arrow = m.Live("arrow");
    SceneObject* ball = m.Live("fireBall");
    ASSERT_TRUE(arrow && ball);
    for (int sample = 0; sample < 4; ++sample) {
        const Vec3 before = arrow->GetTransform().Position();
        m.world.Seconds(0.25f);
        const Vec3 travelled = arrow->GetTransform().Position() - before;
        const Vec3 facing = arrow->GetTransform().Rotation() * math::Forward();
        // The travelled vector is the chord over the last quarter second, while the facing is that
        // of the present moment. On a curve the two differ a little, so the limit of 0.95 allows
        // an angle of about 18 degrees.
        EXPECT_GT(glm::dot(glm::normalize(travelled), facing), 0.95f) << "sample " << sample;
        const Quat q = ball->GetTransform().Rotation();
        // A quaternion and its negative are the same rotation, so w may be 1 or -1 for an unturned
        // object; hence the absolute value.
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-5f) << "the fireball never turns";
    }
}

// Two rounds of a single pair each, with a 4 s flight that spans the change of board. The amount
// is fixed at launch: -5 in round 1 leaves 95, while scaling it on landing in round 2 would give
// -10 and leave 90.
TEST(ProjectileTest, AShotOutlivesItsTileAndItsRoundAndLandsTheAmountOfItsLaunch) {
    FlightMatch m;
    m.Offer(m.Fire(-5, TargetType::Opponent, 4));
    m.Open({{2, 1}, {2, 1}});
    Tile* fire = m.First(typeTiles::Fire);
    m.FindNow(typeTiles::Fire); // the round's only pair
    // A Ref turns false once its object is destroyed, so it can still be asked after the board has
    // changed. The raw `fire` pointer can't be used that long.
    Ref<TileEffect> launcher = fire->effect;
    m.world.Seconds(m.world.board->timerNextManche + 0.5f);
    ASSERT_EQ(m.world.board->currentManche, 2);
    EXPECT_FALSE(launcher) << "the next board has replaced the launching tile";
    // Shows that the shot is still flying in round 2; without this, a landing before the change of
    // round would pass the final check as well.
    EXPECT_EQ(m.world.computer->currentLife, 100);
    m.world.Seconds(3);
    EXPECT_EQ(m.world.computer->currentLife, 95) << "round 1's amount, not round 2's";
}

// A kind with no side to act on launches or summons nothing, and the turn goes on at once.
TEST(ProjectileTest, NoTargetLogsAndLaunchesNothingAndTheTurnGoesOn) {
    // `flying` names the object that a launch or a summons would create, so its count must stay at
    // 0.
    struct Case {
        const char* name;
        typeTiles type;
        std::function<Prefab(FlightMatch&)> make;
        const char* flying;
    };
    // The amounts of -500 are far beyond the 100 life. If a kind picked a target by mistake, the
    // predicted blow would hold the turn back and the checks on the board would catch it.
    const std::vector<Case> cases = {
        {"fire", typeTiles::Fire, [](FlightMatch& m) { return m.Fire(-500, TargetType::None); }, "fireBall"},
        {"arrow", typeTiles::Arrow, [](FlightMatch& m) { return m.Arrow(-500, TargetType::None); }, "arrow"},
        {"poison", typeTiles::Poison, [](FlightMatch& m) { return m.Poison(5, 3, TargetType::None); },
         "poisonBall"},
        {"units", typeTiles::Unit_1, [](FlightMatch& m) { return m.Spawn(-500, TargetType::None); }, "unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightMatch m;
        m.Offer(c.make(m));
        m.Offer(m.StandIn(typeTiles::Bones, -10));
        m.Open({{2, 2}});
        // Fetched before the pair is found, so that the damage it reports can be read from the
        // same tile afterwards.
        Tile* first = m.First(c.type);
        m.FindNow(c.type);
        EXPECT_TRUE(m.world.log.Has(LogLevel::Error, {"NO Target"}));
        EXPECT_EQ(first->DMGDeal(), 0);
        // With nobody to hit there is no blow to wait for: the board takes turns again and the
        // combo reaches 2 at once, before any time has passed.
        EXPECT_FALSE(m.world.board->WaitingPredictedBlow());
        EXPECT_FALSE(m.world.board->cantReturn);
        EXPECT_EQ(m.world.human->CurrentCombo(), 2);
        // Long enough for a shot launched by mistake to show up and land.
        m.world.Seconds(3);
        EXPECT_EQ(m.Made(c.flying), 0);
        EXPECT_TRUE(m.world.human->listUnit.empty());
        EXPECT_EQ(m.world.computer->currentLife, 100);
        EXPECT_EQ(m.world.computer->CurrentTurnPoison(), 0);
        // And the side really plays on.
        m.Find(typeTiles::Bones);
        // The Bones pair deals its -10 in round 1, which proves that input and damage still work
        // after the pair without a target.
        EXPECT_EQ(m.world.computer->currentLife, 90);
    }
}

// Sets up a shot of -500 against 100 life with a flight of 1 s, so the board predicts a fatal blow
// as soon as the pair is found. The Bones and Heal pairs keep the round open, so play has
// something to go on with if the target survives.
class PredictedFatalShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m.Offer(m.Fire(-500, TargetType::Opponent, 1));
        m.Offer(m.StandIn(typeTiles::Bones, -10));
        m.Offer(m.StandIn(typeTiles::Heal, 0, TargetType::Own));
        m.Open({{3, 2}});
    }
    FlightMatch m;
};

// One charge absorbs the whole 500. Until the landing the combo stays at 1, whereas a shot that
// isn't fatal lets it reach 2 right away; once the prediction has proved wrong, the board must
// release the turn and count the pair.
TEST_F(PredictedFatalShotTest, AShieldThatTakesTheFatalShotLetsTheMatchGoOn) {
    m.world.computer->AddShield(FlightMatch::ShieldPrefab());
    m.FindNow(typeTiles::Fire);
    EXPECT_TRUE(m.world.board->WaitingPredictedBlow());
    EXPECT_EQ(m.world.human->CurrentCombo(), 1) << "the turn sequence waits for the shot";
    m.world.Seconds(1.1f);
    EXPECT_EQ(m.world.computer->currentLife, 100);
    EXPECT_FALSE(m.world.board->WaitingPredictedBlow());
    EXPECT_FALSE(m.world.board->cantReturn);
    EXPECT_EQ(m.world.gm->CurrentGameState, GameState::IN_GAME);
    EXPECT_EQ(m.world.human->CurrentCombo(), 2) << "play resumes as after any found pair";
    m.Find(typeTiles::Bones);
    EXPECT_EQ(m.world.computer->currentLife, 90);
}

// The prediction alone must not end the match. At 0.9 s the shot is still flying and the game goes
// on; at 1.1 s it has landed and the final screen is due.
TEST_F(PredictedFatalShotTest, AFatalShotEndsTheMatchWhenItLands) {
    m.FindNow(typeTiles::Fire);
    m.world.Seconds(0.9f);
    EXPECT_EQ(m.world.gm->CurrentGameState, GameState::IN_GAME);
    m.world.Seconds(0.2f);
    EXPECT_EQ(m.world.computer->currentLife, 0);
    EXPECT_EQ(m.world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
}

TEST(ProjectileTraceTest, LaunchAndLandingAreRecordedWithKindThrowerTargetAndAmount) {
    FlightMatch m;
    m.Offer(m.Arrow(-4));
    m.Offer(m.StandIn(typeTiles::Bones, -10));
    m.Open({{2, 2}});
    const test::TempFolder folder;
    const std::filesystem::path file = folder / "shots.jsonl";
    ASSERT_TRUE(Trace::Open(file.string()));
    m.FindNow(typeTiles::Arrow);
    m.world.Seconds(1.2f);
    // Closed before the file is read back, so that the landing record is in it.
    Trace::Close();
    std::map<std::string, nlohmann::json> records;
    // `emplace` keeps the first record of each type and drops later ones, which is enough here as
    // a single shot is fired.
    for (nlohmann::json& r : FlightMatch::ReadTrace(file))
        records.emplace(r.value("type", ""), std::move(r));
    for (const char* type : {"projectile_launch", "projectile_landing"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(records.count(type));
        const nlohmann::json& r = records[type];
        EXPECT_EQ(r["kind"], "Arrow");
        EXPECT_EQ(r["thrower"], m.world.human->namePlayer);
        EXPECT_EQ(r["target"], m.world.computer->namePlayer);
        EXPECT_EQ(r["amount"], -4);
    }
    // The frame numbers must differ as well as the types: the landing is recorded when it happens,
    // not together with the launch.
    EXPECT_LT(records["projectile_launch"]["frame"], records["projectile_landing"]["frame"]);
}

} // namespace
} // namespace ps
