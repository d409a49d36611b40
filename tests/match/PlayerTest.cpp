/*
 * Plays single sides of a match directly, without tiles, and checks what blows, heals, shields,
 * poison, scores and units do to them. The fixture gives the board a floating-number prefab and
 * both sides an effect preview before it opens the match, so tests can read life, badges and
 * numbers together. Prefab builders raise counters or record the texts they create, which shows
 * how many copies were really made. Objects that end are looked up only after a frame has been
 * stepped, since destruction is completed by the frame.
 */
#include "match/Player.h"

#include "effects/Basic_Unit.h"
#include "effects/Shield.h"
#include "match/Decor_Board.h"
#include "platform/core/Random.h"
#include "platform/render/SplinePath.h"
#include "platform/render/TextMesh3D.h"
#include "platform/ui/Text.h"
#include "presentation/DMG_Effect.h"
#include "presentation/EffectElement.h"
#include "presentation/EffectPreview.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::KindSpec;
using test::MatchWorld;

// Sides of a match after the tutorial, with floating numbers, shield and poison badges and
// bubble and cloud templates that count their copies.
class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.AfterTutorial();
        world.board->dmg = Prefab("dmg", [this](Scene& s) {
            SceneObject* o = s.CreateObject("dmg");
            auto* d = o->AddComponent<DMG_Effect>();
            d->delayAnim = 1;
            d->textDMG = o->AddComponent<TextMesh3D>();
            // Runs for each copy built, so `numbers` lists the floating texts in the order they
            // appeared.
            numbers.emplace_back(d->textDMG.Get());
            return o;
        });
        for (Player* side : {world.human, world.computer}) {
            SceneObject* o = world.engine.GetScene().CreateObject("Preview", &side->GetTransform());
            auto* preview = o->AddComponent<EffectPreview>();
            preview->effect = Prefab("badge", [](Scene& s) {
                SceneObject* b = s.CreateObject("badge");
                auto* e = b->AddComponent<EffectElement>();
                e->textEffect = b->AddComponent<Text>();
                return b;
            });
            side->effectPreview = preview;
        }
        world.Open();
        world.ReadmitAll();
    }
    // The returned prefab keeps a reference to `count`, so the counter must outlive it; the
    // fixture's own members do. Only the copy named "bubble" gets a Shield component, the cloud is
    // a bare object.
    Prefab Counting(const std::string& name, int& count) {
        return Prefab(name, [name, &count](Scene& s) {
            ++count;
            SceneObject* o = s.CreateObject(name);
            if (name == "bubble") o->AddComponent<Shield>();
            return o;
        });
    }
    // The badges a side shows, as "kind xN".
    std::vector<std::string> Badges(Player* side) {
        std::vector<std::string> out;
        // The cast to a reference throws std::bad_cast if the side holds another kind of preview,
        // which fails the test instead of reporting no badges. Badges already destroyed are
        // skipped.
        for (const Ref<EffectElement>& b : dynamic_cast<EffectPreview&>(*side->effectPreview).listEffect)
            if (b) out.push_back(std::string(EnumName(b->type)) + " " + b->textEffect->text);
        return out;
    }
    // A destroyed text is reported as "gone" rather than left out, so positions still match the
    // order of creation.
    std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (const Ref<TextMesh3D>& n : numbers)
            out.push_back(n ? n->text : std::string("gone"));
        return out;
    }

    MatchWorld world{{{typeTiles::Fire, 1}, {typeTiles::Shield, 1}, {typeTiles::Poison, 1}}};
    std::vector<Ref<TextMesh3D>> numbers;
    int bubbles = 0;
    int clouds = 0;
};

// Charges are counted per blow and not per point: a blow of 30 and one of 5 each use up one
// charge, and no part of the 30 spills over into life.
TEST_F(PlayerTest, EachShieldChargeAbsorbsAWholeBlowThenLifeIsTaken) {
    Player* side = world.computer;
    side->AddShield(Counting("bubble", bubbles));
    side->AddShield(Counting("bubble", bubbles));
    EXPECT_EQ(side->countShield, 2);
    EXPECT_EQ(bubbles, 1) << "one bubble for every charge";
    EXPECT_EQ(Badges(side), std::vector<std::string>{"Shield x2"});

    side->EditLife(-30, false);
    EXPECT_EQ(Badges(side), std::vector<std::string>{"Shield x1"});
    side->EditLife(-5, false);
    EXPECT_EQ(side->currentLife, 100);
    EXPECT_EQ(side->countShield, 0);
    EXPECT_EQ(side->CurrentShield(), nullptr);
    EXPECT_TRUE(Badges(side).empty());
    EXPECT_TRUE(numbers.empty()) << "an absorbed blow shows nothing";
    // The side forgets its bubble at once, but the object leaves the scene only when a frame has
    // run.
    world.Step();
    EXPECT_EQ(world.engine.GetScene().Find("bubble"), nullptr) << "the bubble ended";

    side->EditLife(-5, false);
    EXPECT_EQ(side->currentLife, 95);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"-5"});
    // A later shield pair makes a new bubble.
    side->AddShield(Counting("bubble", bubbles));
    EXPECT_EQ(bubbles, 2);
}

// Four points at three new turns take life from 100 to 96, 92 and 88 while the shield charge stays
// unused. SetTurnToPlay(false) stands for a new turn and is what makes the poison tick.
TEST_F(PlayerTest, PoisonTicksAtEachNewTurnThroughTheShieldAndThenGoes) {
    Player* side = world.human;
    side->AddShield(Counting("bubble", bubbles));
    side->PoisonPlayer(4, 3, Counting("cloud", clouds));
    EXPECT_EQ(Badges(side), (std::vector<std::string>{"Shield x1", "Poison x3"}));
    EXPECT_EQ(side->currentLife, 100) << "the landing takes no life";

    side->SetTurnToPlay(false);
    EXPECT_EQ(side->currentLife, 96);
    EXPECT_EQ(Badges(side), (std::vector<std::string>{"Shield x1", "Poison x2"}));
    side->SetTurnToPlay(true); // a combo move is no new turn
    EXPECT_EQ(side->currentLife, 96);
    side->SetTurnToPlay(false);
    EXPECT_EQ(Badges(side), (std::vector<std::string>{"Shield x1", "Poison x1"}));
    // One tick is still to come, so the cloud must be there; the next new turn brings the last
    // tick and removes it together with the badge.
    ASSERT_NE(side->EffectPoison(), nullptr);
    side->SetTurnToPlay(false);
    EXPECT_EQ(side->currentLife, 88);
    EXPECT_EQ(side->countShield, 1);
    EXPECT_EQ(Badges(side), std::vector<std::string>{"Shield x1"});
    EXPECT_EQ(side->EffectPoison(), nullptr);
    side->SetTurnToPlay(false);
    EXPECT_EQ(side->currentLife, 88) << "three turns only";
    EXPECT_EQ(clouds, 1);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"-4", "-4", "-4"}));
}

// Damage and duration are overwritten, not added up: after one tick of 4 the side holds 2 points
// for 5 turns, so the next tick takes 2 and leaves 94. The second call builds no new cloud.
TEST_F(PlayerTest, ASecondPoisonReplacesTheRunningOneAndKeepsItsCloud) {
    Player* side = world.human;
    side->PoisonPlayer(4, 3, Counting("cloud", clouds));
    side->SetTurnToPlay(false);
    side->PoisonPlayer(2, 5, Counting("cloud", clouds));
    EXPECT_EQ(side->CurrentTurnPoison(), 5);
    EXPECT_EQ(side->DmgPoison(), 2);
    EXPECT_EQ(clouds, 1);
    EXPECT_EQ(Badges(side), std::vector<std::string>{"Poison x5"});
    side->SetTurnToPlay(false);
    EXPECT_EQ(side->currentLife, 100 - 4 - 2);
}

TEST_F(PlayerTest, HealingAtFullLifeDoesNothingBelowItIsClampedAndShown) {
    Player* side = world.human;
    // A heal at full life stops before the prediction is touched, otherwise predictionLife would
    // read 110 here already.
    side->EditLife(10, false);
    EXPECT_EQ(side->currentLife, 100);
    EXPECT_EQ(side->predictionLife, 100);
    EXPECT_TRUE(numbers.empty());

    side->EditLife(-5, false);
    // Life goes from 95 to 105 and is clamped to 100, yet the number shown is the full 10 asked
    // for and not the 5 gained. The prediction takes the same 10 without a clamp, from 100 to 110.
    side->EditLife(10, false);
    EXPECT_EQ(side->currentLife, 100);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"-5", "10"}));
    EXPECT_EQ(side->predictionLife, 110) << "a heal raises the prediction; a blow taken does not lower it";

    // Life is full again here, so the early stop for heals must not cover a change of 0.
    side->EditLife(0, false);
    EXPECT_EQ(Numbers().back(), "0") << "a change of 0 still shows its number";
}

// Calls add up: 100 - 60 leaves 40, then 40 - 40 leaves 0, and exactly 0 already counts as dying.
// Asking the question therefore changes the answer to the next one.
TEST_F(PlayerTest, GonnaDieKeepsEveryPredictedBlow) {
    Player* side = world.computer;
    EXPECT_FALSE(side->GonnaDie(-60));
    EXPECT_EQ(side->predictionLife, 40);
    EXPECT_TRUE(side->GonnaDie(-40));
    EXPECT_EQ(side->predictionLife, 0);
    EXPECT_EQ(side->currentLife, 100) << "a prediction changes no life";
}

TEST_F(PlayerTest, ABlowBeyondTheLifeLeftEndsTheMatchWithThisSideTheLoser) {
    struct Case {
        bool humanLoses;
        const char* counter;
        GameState result;
    };
    for (Case c : {Case{true, "KEY_LOOSE", GameState::GAME_OVER},
                   Case{false, "KEY_VICTORY", GameState::LEVEL_SUCCESS}}) {
        // A lost match cannot be played on, so each case opens a world of its own instead of using
        // the fixture's.
        MatchWorld w({{typeTiles::Fire, 1}});
        w.AfterTutorial();
        w.Open();
        Player* side = c.humanLoses ? w.human : w.computer;
        side->EditLife(-95, false);
        // Only 5 life is left, so a blow of 7 would give -2; life stops at 0 and the match ends.
        side->EditLife(-7, false);
        EXPECT_EQ(side->currentLife, 0);
        EXPECT_EQ(w.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
        // The win or loss is already counted while the final screen is still pending.
        EXPECT_EQ(PlayerPrefs::GetInt(c.counter), 1) << c.counter;
        EXPECT_FALSE(side->modelTower->ActiveSelf());
        EXPECT_TRUE(side->modelTowerFracture->ActiveSelf());
        side->EditLife(50, false);
        EXPECT_EQ(side->currentLife, 0) << "a side that has lost never changes again";
        // The small extra time carries the clock past the delay, after which the result replaces
        // the waiting state.
        w.Seconds(w.gm->delayEndScreen + 0.05f);
        EXPECT_EQ(w.gm->CurrentGameState, c.result);
    }
}

// The bounds run from 25 below to 150 above the human's score, with a floor of 1: a score of 1000
// gives 975 to 1150, while 10 would reach down to -15 and gives 1 to 160.
TEST_F(PlayerTest, TheComputersRankIsDrawnNearTheHumansAndNeverBelowOne) {
    struct Case {
        int human;
        int lowest, highest;
    };
    for (Case c : {Case{1000, 975, 1150}, Case{10, 1, 160}, Case{0, 1, 150}}) {
        world.human->currentScore = c.human;
        int redrawn = 0;
        for (int seed = 1; seed <= 500; ++seed) {
            // A seed per round makes the 500 draws differ from each other yet repeat exactly on
            // the next run.
            Random::InitState(static_cast<std::uint64_t>(seed));
            world.computer->InitScore();
            const int s = world.computer->currentScore;
            EXPECT_GE(s, c.lowest) << c.human;
            EXPECT_LE(s, c.highest) << c.human;
            if (c.human == 10 && s <= 100 && s >= 10) ++redrawn;
        }
        if (c.human == 10) {
            EXPECT_GT(redrawn, 0);
        }
    }
}

TEST_F(PlayerTest, NameAndRankedPointsAreStored) {
    EXPECT_EQ(world.human->namePlayer, "Player");
    world.human->EditName("Morgane");
    EXPECT_EQ(PlayerPrefs::GetString("KEY_PlayerName"), "Morgane");
    EXPECT_EQ(world.human->GetPseudo(), "Morgane");
    world.human->currentScore = 40;
    // SetScore takes a change and not a new total: 40 - 15 stores 25. InitScore then leaves the
    // human side at 25, where the computer side would draw a new rank.
    world.human->SetScore(-15);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY_PlayerPointRanked"), 25);
    world.human->InitScore();
    EXPECT_EQ(world.human->currentScore, 25);
}

// Units spawned one after the other alternate between the board's ways, right first and then left,
// so the pair does not walk in one line. The decor must be on the board before the first spawn.
TEST_F(PlayerTest, TheTwoUnitsOfAPairTakeTheTwoPaths) {
    SceneObject* decorObject = world.engine.GetScene().CreateObject("Decor");
    auto* decor = decorObject->AddComponent<Decor_Board>();
    auto* right = world.engine.GetScene().CreateObject("right")->AddComponent<SplinePath>();
    auto* left = world.engine.GetScene().CreateObject("left")->AddComponent<SplinePath>();
    // The two ways share their x values and mirror each other in z, so they are distinct paths
    // between the same ends of the board.
    right->SetWorldPoints({{-5, 0, 2}, {0, 0, 3}, {5, 0, 2}});
    left->SetWorldPoints({{-5, 0, -2}, {0, 0, -3}, {5, 0, -2}});
    decor->right_way = right;
    decor->left_way = left;
    world.board->decor = decor;
    const Prefab unit("unit", [](Scene& s) {
        SceneObject* o = s.CreateObject("unit");
        o->AddComponent<Basic_Unit>()->speedCharacter = 1;
        return o;
    });
    world.human->SpawnUnit(unit, {world.computer}, 6);
    world.human->SpawnUnit(unit, {world.computer}, 6);
    ASSERT_EQ(world.human->listUnit.size(), 2u);
    EXPECT_EQ(world.human->listUnit[0]->CurrentSpline(), right);
    EXPECT_EQ(world.human->listUnit[1]->CurrentSpline(), left);
    EXPECT_EQ(world.human->listUnit[0]->dmgUnit, 6);
    EXPECT_EQ(world.human->listUnit[0]->CurrentTarget(), world.computer);

    // DestroyUnit takes the unit off its owner's list at once, without waiting for a frame.
    world.human->listUnit[0]->DestroyUnit();
    EXPECT_EQ(world.human->listUnit.size(), 1u) << "a dead unit is forgotten";
    world.human->KillAllUnits();
    EXPECT_TRUE(world.human->listUnit.empty());
    // The lists are empty already, but the unit objects themselves are gone from the scene only
    // after this frame.
    world.Step();
    EXPECT_EQ(world.engine.GetScene().Find("unit"), nullptr);
}

} // namespace
} // namespace ps
