/*
 * Checks what every tile effect shares: scaling an amount by the round, picking the target sides,
 * playing the final stage once for a pair, and leaving a record that outlives the tile. A probe
 * subclass adds nothing but a count of final stages, so the results come from the base class. Most
 * tests set the board's round, call PlayEffect with a thrower and a flag for the first tile, then
 * read the targets and amounts back from the effect. Destroyed objects disappear at the next Step
 * of the world, so tests hold a Ref where they need to see that happen.
 */
#include "effects/TileEffect.h"

#include "SidesWorld.h"
#include "platform/core/Trace.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ps {
namespace {

// A kind with nothing of its own: counts its final stages.
class ProbeEffect : public TileEffect {
  public:
    int finals = 0;
    // Stays null until a final stage has run, so it also tells whether one ran at all.
    Player* finalThrower = nullptr;

  protected:
    // Calls the base stage first, so that the probe behaves as a plain effect does and merely
    // takes notes afterwards.
    void PlayEffectFinal(Player* thrower) override {
        TileEffect::PlayEffectFinal(thrower);
        ++finals;
        finalThrower = thrower;
    }
};

// Unwraps the references so that a whole target list can be compared in one go, order included. A
// side that is gone would appear as a null entry instead of being left out.
std::vector<Player*> Live(const TileEffect& effect) {
    std::vector<Player*> out;
    for (const Ref<Player>& side : effect.Targets())
        out.push_back(side.Get());
    return out;
}

// Losses are multiplied by the round, so -4 in round 3 becomes -12. Gains and zero keep their
// value in every round: 10 is still 10 in round 9.
TEST(TileEffectDamageRule, OnlyLossesGrowWithTheRound) {
    struct Case {
        int amount, manche, expected;
    };
    const Case table[] = {
        {-4, 1, -4}, {-4, 3, -12}, {-1, 7, -7}, {-5, 2, -10}, {10, 1, 10},
        {10, 3, 10}, {10, 9, 10},  {0, 1, 0},   {0, 4, 0},
    };
    for (const Case& c : table)
        EXPECT_EQ(TileEffect::ScaledAmount(c.amount, c.manche), c.expected)
            << c.amount << " in round " << c.manche;
}

// googletest builds the fixture anew for each test, so the round, the lives, the log and the
// haptics of one test never reach the next.
class TileEffectTest : public ::testing::Test {
  protected:
    test::SidesWorld world;
};

// Both effects exist before the round is changed, so the scale must come from the board at the
// time of PlayEffect. In round 3 the loss of -4 turns into -12, while the gain stays at 10.
TEST_F(TileEffectTest, AnActivationTakesTheBoardsCurrentRound) {
    auto& loss = world.Effect<ProbeEffect>(typeTiles::Bones, TargetType::Opponent, -4);
    auto& gain = world.Effect<ProbeEffect>(typeTiles::Heal, TargetType::Own, 10);
    for (int manche : {1, 3}) {
        world.board->currentManche = manche;
        loss.PlayEffect(world.human, true);
        gain.PlayEffect(world.human, true);
        EXPECT_EQ(loss.DMGDeal(), -4 * manche);
        EXPECT_EQ(loss.ValueToEditLife(), -4 * manche);
        EXPECT_EQ(gain.DMGDeal(), 10);
        EXPECT_EQ(loss.CurrentActivation().manche, manche);
    }
}

// For Both the human side comes first whoever throws, since the order is that of the match and not
// of the thrower.
TEST_F(TileEffectTest, TargetsFollowTheKindsTargetInTheMatchsSideOrder) {
    struct Case {
        TargetType target;
        bool humanThrows;
        std::vector<Player*> expected;
    };
    Player* h = world.human;
    Player* c = world.computer;
    const Case table[] = {
        {TargetType::Own, true, {h}},      {TargetType::Own, false, {c}},
        {TargetType::Opponent, true, {c}}, {TargetType::Opponent, false, {h}},
        {TargetType::Both, true, {h, c}},  {TargetType::Both, false, {h, c}},
        {TargetType::None, true, {}},
    };
    // One effect serves all the rows, so each activation has to replace the targets of the one
    // before. The last row would still hold both sides if the list weren't emptied.
    auto& effect = world.Effect<ProbeEffect>(typeTiles::Fire, TargetType::None, -1);
    for (const Case& k : table) {
        effect.target = k.target;
        effect.PlayEffect(k.humanThrows ? h : c, true);
        EXPECT_EQ(Live(effect), k.expected)
            << EnumName(k.target) << (k.humanThrows ? " by human" : " by computer");
    }
}

TEST_F(TileEffectTest, NoTargetIsLoggedAtEachActivationAndTheStageStillRuns) {
    auto& effect = world.Effect<ProbeEffect>(typeTiles::Heal, TargetType::None, 5);
    effect.PlayEffect(world.human, true);
    effect.PlayEffect(world.human, true);
    // Counts matching lines instead of asking whether one exists, because the message is due at
    // each of the two activations.
    int lines = 0;
    for (const auto& line : world.log.lines)
        lines += line.level == LogLevel::Error && line.message == "NO Target" ? 1 : 0;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(effect.Targets().empty());
    EXPECT_EQ(effect.finals, 2);
}

TEST_F(TileEffectTest, APairPlaysTheFinalStageOnceOnTheFirstTileAndRemovesTheSecond) {
    auto& first = world.Effect<ProbeEffect>(typeTiles::Fire, TargetType::Opponent, -3);
    auto& second = world.Effect<ProbeEffect>(typeTiles::Fire, TargetType::Opponent, -3);
    // References are taken now because `second` is destroyed below, and a plain C++ reference
    // can't tell whether its object still exists.
    Ref<SceneObject> firstObject = &first.GameObject();
    Ref<SceneObject> secondObject = &second.GameObject();

    first.PlayEffect(world.human, true);
    second.PlayEffect(world.human, false);
    EXPECT_EQ(first.finals, 1);
    EXPECT_EQ(first.finalThrower, world.human);
    EXPECT_EQ(second.finals, 0);
    // The second copy worked its targets and amount out all the same.
    EXPECT_EQ(Live(second), std::vector<Player*>{world.computer});
    // Read before the Step, while the second copy still exists.
    EXPECT_EQ(second.ValueToEditLife(), -3);
    EXPECT_EQ(world.haptics.Kinds(), std::vector{HapticKind::MediumImpact});

    // The second tile's object goes only when the world steps; the first one stays.
    world.Step();
    EXPECT_TRUE(firstObject);
    EXPECT_FALSE(secondObject);
}

TEST_F(TileEffectTest, AnActivationRecordOutlivesTheCopyThatMadeIt) {
    world.board->currentManche = 2;
    auto& effect = world.Effect<ProbeEffect>(typeTiles::Poison, TargetType::Both, -6);
    effect.PlayEffect(world.computer, true);
    // A copy, not a reference, as the effect that holds the current activation is about to be
    // destroyed.
    const TileEffect::Activation launched = effect.CurrentActivation();

    // The next round: the board destroys the tile and its copy.
    world.board->currentManche = 3;
    // The round has moved on to 3 by now, yet the record must keep round 2 and its amount of -6
    // times 2, which is -12.
    effect.DestroyTile();
    world.Step();

    EXPECT_EQ(launched.type, typeTiles::Poison);
    EXPECT_EQ(launched.thrower.Get(), world.computer);
    EXPECT_EQ(launched.valueToEditLife, -12);
    EXPECT_EQ(launched.manche, 2);
    EXPECT_EQ(launched.LiveTargets(), (std::vector<Player*>{world.human, world.computer}));

    // A side gone meanwhile drops out rather than dangling.
    Destroy(&world.human->GameObject());
    // The same record gave two sides a moment ago. LiveTargets looks at the references each time
    // it is called, so the destroyed side is now missing.
    world.Step();
    EXPECT_EQ(launched.LiveTargets(), std::vector<Player*>{world.computer});
}

TEST_F(TileEffectTest, InitPutsTheEmblemUnderTheEffectAtItsPlacement) {
    auto& effect = world.Effect<ProbeEffect>(typeTiles::Heal, TargetType::Own, 5);
    effect.GetTransform().SetPositionAndRotation({2, 0, 1}, math::Euler(0, 90, 0));
    effect.modelEffect = world.Marker("Emblem");
    effect.Init();
    Transform* emblem = effect.GetTransform().Find("Emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_NEAR(glm::distance(emblem->Position(), Vec3(2, 0, 1)), 0, 1e-5f);
    // The dot product of two unit quaternions is 1 or -1 when they describe the same rotation, so
    // the sign is ignored.
    EXPECT_NEAR(std::abs(glm::dot(emblem->Rotation(), math::Euler(0, 90, 0))), 1, 1e-5f);

    effect.DestroyTile();
    // Can still be taken after DestroyTile, because the objects stay in place until the next Step.
    Ref<SceneObject> gone = &emblem->Object();
    world.Step();
    EXPECT_FALSE(gone);
}

// A single activation with the first-tile flag off is enough for a record. Its amount is the
// scaled one, -2 in round 2 giving -4, and its targets are listed by player name in the order of
// the match.
TEST_F(TileEffectTest, EachActivationIsTracedWithKindThrowerTargetsAndAmount) {
    const test::TempFolder folder;
    const std::string path = (folder / "effects_trace.jsonl").string();
    ASSERT_TRUE(Trace::Open(path));
    world.board->currentManche = 2;
    auto& effect = world.Effect<ProbeEffect>(typeTiles::Arrow, TargetType::Both, -2);
    effect.PlayEffect(world.human, false);
    Trace::Close();

    std::ifstream in(path);
    std::vector<nlohmann::json> effects;
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        // Each line is a JSON object of its own; other kinds of record may share the trace and are
        // passed over.
        if (record["type"] == "effect") effects.push_back(record);
    }
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]["kind"], "Arrow");
    EXPECT_EQ(effects[0]["thrower"], world.human->namePlayer);
    EXPECT_EQ(effects[0]["targets"],
              nlohmann::json::array({world.human->namePlayer, world.computer->namePlayer}));
    EXPECT_EQ(effects[0]["amount"], -4);
    EXPECT_EQ(effects[0]["manche"], 2);
    EXPECT_EQ(effects[0]["first"], false);
}

} // namespace
} // namespace ps
