/*
 * Takes single tiles through their life on a board: turning, shaking, taking materials, sliding
 * in, leaving and carrying the tutorial highlight. The fixture opens a whole match world, and
 * Place spawns a tile, enters it in the board's lists and initialises it. Tests then let simulated
 * time pass with world.Seconds and read the tile's state, its model's transform and the world's
 * records of bursts and haptics. Those records add up over a test, so expectations are running
 * totals unless the haptics are cleared first.
 */
#include "match/Tile.h"

#include "common/UserConfig.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ps {
namespace {

using test::MatchWorld;
using State = Tile::StateTile;

class TileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Open();
        UserConfig::SetVibration(true); // the scene start switched it off
        // Comes last, so a test sees only the pulses its own tiles cause and none left from the
        // opening.
        world.haptics.Clear();
    }
    // A tile placed on the board as the board places one.
    Tile* Place(Vec3 position = {2, 0, 3}) {
        Tile* t = world.tiles->SpawnTile(typeTiles::Fire, position, world.parentTiles);
        world.board->listTiles.push_back(t);
        // The tile must really be in this list, or the activation test would find it empty without
        // proving a removal.
        world.board->listTilesAvailable.push_back(t);
        t->InitTile({1, 2});
        return t;
    }
    Transform& ModelOf(Tile* t) { return t->model->GetTransform(); }
    // The angle about the model's local Z that its rotation shows, in [0, 360).
    float ShownAngle(Tile* t) {
        // std::fmod keeps the sign of its first argument, so a full turn is added first: -90
        // becomes 270, while 90 becomes 450 and wraps back to 90.
        return std::fmod(math::EulerAngles(ModelOf(t).LocalRotation()).z + 360.0f, 360.0f);
    }

    // Fire has to stay first: the materials test takes listTiles[0] as the Fire template.
    MatchWorld world{{{typeTiles::Fire, 1}, {typeTiles::Shield, 1}}};
};

TEST_F(TileTest, EveryTurnAddsHalfATurnAndOnlyFaceUpLandingsBurst) {
    Tile* t = Place();
    world.Seconds(0.6f); // slid in
    // What one turn must leave behind; angle and bursts are totals since the tile was placed, not
    // amounts for that turn.
    struct Step {
        State target;
        float angle;
        bool faceUp;
        int bursts;
    };
    const Step steps[] = {{State::Hide, 180, false, 0},
                          {State::Visible, 360, true, 1},
                          {State::Hide, 540, false, 1},
                          {State::Visible, 720, true, 2}};
    for (const Step& s : steps) {
        t->Return(s.target, false, true);
        // Read before any time passes: an animated turn holds Turning until it lands, and the 0.4
        // s that follow outlast its 0.3 s.
        EXPECT_EQ(t->state, State::Turning);
        world.Seconds(0.4f);
        EXPECT_EQ(t->state, s.target);
        EXPECT_FLOAT_EQ(t->CurrentRotValue(), s.angle);
        EXPECT_EQ(t->FaceUp(), s.faceUp);
        // The counter keeps growing while the rotation wraps, so both sides are reduced: 540 is
        // shown as 180 and 720 as 0.
        EXPECT_NEAR(std::fmod(ShownAngle(t), 360.0f), std::fmod(s.angle, 360.0f), 0.5f);
        EXPECT_EQ(world.burstsPlayer, s.bursts) << s.angle;
    }
    EXPECT_EQ(world.burstsOpponent, 0);
    // A computer's turn bursts with the other template.
    t->Return(State::Hide, false, false);
    world.Seconds(0.4f);
    t->Return(State::Visible, false, false);
    world.Seconds(0.4f);
    // Two turns but one burst, because the hide lands face down and only the show lands face up.
    // The player's total stays at 2.
    EXPECT_EQ(world.burstsOpponent, 1);
    EXPECT_EQ(world.burstsPlayer, 2);
}

TEST_F(TileTest, AnAnimatedTurnLiftsTheModelAndPulsesTwiceADirectOneDoesNeither) {
    Tile* t = Place();
    world.Seconds(0.6f);
    world.haptics.Clear();
    t->Return(State::Hide, false, false);
    world.Seconds(0.15f); // speedTurn 0.3: the top of the lift
    EXPECT_NEAR(ModelOf(t).LocalPosition().y, 0.5f, 0.05f);
    // Together with the first 0.15 s this makes 0.4 s, past the end of the turn, so the model must
    // be back down.
    world.Seconds(0.25f);
    EXPECT_NEAR(ModelOf(t).LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(world.haptics.Kinds(), (std::vector{HapticKind::MediumImpact, HapticKind::MediumImpact}));

    world.haptics.Clear();
    // The second argument asks for a direct turn: state and rotation are final when the call
    // returns, so no time is stepped before the checks.
    t->Return(State::Visible, true, false);
    EXPECT_EQ(t->state, State::Visible);
    EXPECT_NEAR(ShownAngle(t), 0.0f, 0.5f);
    EXPECT_TRUE(world.haptics.played.empty());
    EXPECT_EQ(world.burstsOpponent, 0) << "a direct turn plays no burst";
}

TEST_F(TileTest, OnlyAFaceUpTileAtRestShakesAndATurnStopsTheShake) {
    Tile* t = Place();
    world.Seconds(0.6f);
    const Vec3 rest = t->RestingPosition();
    EXPECT_EQ(rest, Vec3(2, 0, 3));

    // Counts warnings alone, since the animated turn adds its own medium impacts to the same
    // record.
    auto warnings = [&] {
        const auto kinds = world.haptics.Kinds();
        return std::count(kinds.begin(), kinds.end(), HapticKind::Warning);
    };
    t->Return(State::Hide, false, false);
    t->Vibrate(); // turning
    EXPECT_FALSE(t->IsShaking());
    world.Seconds(0.4f);
    t->Vibrate(); // hidden
    EXPECT_FALSE(t->IsShaking());
    EXPECT_EQ(warnings(), 0);

    // A direct turn puts the tile face up and at rest at once, and clearing the record lets the
    // next check compare it whole.
    t->Return(State::Visible, true, false);
    world.haptics.Clear();
    t->Vibrate();
    EXPECT_EQ(world.haptics.Kinds(), std::vector{HapticKind::Warning});
    EXPECT_TRUE(t->IsShaking());
    world.Seconds(0.1f);
    EXPECT_GT(glm::length(ModelOf(t).Position() - rest), 1e-5f) << "the model shakes around its place";

    t->Return(State::Hide, true, false);
    EXPECT_FALSE(t->IsShaking());
    // Exact equality with no step in between: stopping the shake must itself put the model back,
    // not leave it at its last offset.
    EXPECT_EQ(ModelOf(t).Position(), rest);
    world.Seconds(0.6f);
    EXPECT_EQ(ModelOf(t).Position(), rest) << "the stopped shake no longer moves it";
}

TEST_F(TileTest, FaceAndBorderMaterialsGoToTheirSlotsTheBorderOnlyInASlotOfItsOwn) {
    const Prefab& fire = world.tiles->listTiles[0].scriptEffect;
    // Slot 2 holds the effect's own material. A border index of 2 collides with it and the effect
    // wins; an index of 3 has a slot to itself, so the border shows there.
    for (int border : {2, 3}) {
        // Built straight from the basic template, not through SpawnTile, so that the border index
        // can be set before InitEffect uses it.
        SceneObject* o = world.tiles->tileBasic.Build(world.engine.GetScene());
        Tile* t = o->GetComponent<Tile>();
        t->indexMatBorder = border;
        t->InitEffect(fire, typeTiles::Fire);
        const auto mats = t->tilesRenderer->Materials();
        // Guards the reads of slots 2 and 3 below.
        ASSERT_GE(mats.size(), 4u);
        EXPECT_EQ(mats[2], t->effect->matEffect) << border;
        if (border == 3) {
            EXPECT_EQ(mats[3], t->effect->matEffectBorder);
        } else {
            for (const MaterialRef& m : mats)
                EXPECT_NE(m, t->effect->matEffectBorder) << "no slot shows the border";
        }
        t->SetColor(true);
        EXPECT_EQ(t->tilesRenderer->GetMaterial(0), world.tiles->matBackPlayer);
        t->SetColor(false);
        EXPECT_EQ(t->tilesRenderer->GetMaterial(0), world.tiles->matBackOpponent);
    }
}

TEST_F(TileTest, WithoutPreviewATileIsHiddenInPlaceAtOnceWithPreviewItSlidesIn) {
    // Has to be set before Place, because the tile takes its starting state and position from it
    // there.
    world.board->PreviewStart = false;
    Tile* hidden = Place({1, 0, 0});
    EXPECT_EQ(hidden->state, State::Hide);
    EXPECT_FLOAT_EQ(hidden->CurrentRotValue(), 180);
    EXPECT_EQ(ModelOf(hidden).Position(), Vec3(1, 0, 0));
    EXPECT_EQ(hidden->GameObject().name, "Tile__Fire");

    world.board->PreviewStart = true;
    Tile* shown = Place({-1, 0, 0});
    EXPECT_EQ(shown->state, State::Visible);
    // The state is already Visible while the model still stands 10 units aside; only the model
    // slides, the tile itself is at its place.
    EXPECT_EQ(ModelOf(shown).LocalPosition(), Vec3(10, 0, 0)) << "off to the side, ready to slide";
    shown->MoveOnBoard();
    world.Seconds(0.55f);
    EXPECT_NEAR(glm::length(ModelOf(shown).Position() - Vec3(-1, 0, 0)), 0.0f, 1e-4f);
    // Nothing was cleared since the set-up, so this covers both tiles: neither way of appearing
    // pulses.
    EXPECT_TRUE(world.haptics.played.empty());
}

TEST_F(TileTest, ActivatedTileLeavesTheListsAndShrinksAwayItsObjectStays) {
    Tile* t = Place();
    // Entered by hand, as Place fills only the other two lists; activation has to clear this one
    // as well.
    world.board->listTilesTurns.push_back(t);
    t->ActivateTile(world.human, true);
    EXPECT_TRUE(world.board->listTilesAvailable.empty());
    EXPECT_TRUE(world.board->listTilesTurns.empty());
    // The two samples bracket the shrinking: the model is still active after 0.1 s and switched
    // off by 0.3 s.
    world.Seconds(0.1f);
    EXPECT_TRUE(t->model->ActiveSelf());
    world.Seconds(0.2f);
    EXPECT_FALSE(t->model->ActiveSelf());
    // The reference turns false if the tile is destroyed, and the step gives a pending destruction
    // the chance to take effect.
    Ref<Tile> alive = t;
    world.Step();
    EXPECT_TRUE(alive) << "the tile object stays until the next board";
    EXPECT_EQ(t->state, State::Visible);
}

TEST_F(TileTest, TutorialHighlightPulsesAndGoesOnlyWhenLive) {
    Tile* t = Place();
    t->SetTutorial(false); // nothing live: nothing happens
    EXPECT_EQ(t->GetTransform().LocalScale(), Vec3(1, 1, 1));

    int highlights = 0;
    // Counts how often the highlight is built, and gives it the name by which the scene is
    // searched later.
    t->tutoParticules = Prefab("highlight", [&highlights](Scene& s) {
        ++highlights;
        return s.CreateObject("highlight");
    });
    t->SetTutorial(true);
    ASSERT_TRUE(t->HasTutorialHighlight());
    EXPECT_EQ(highlights, 1);
    // One second in, the pulse is at its larger size, a tenth above normal.
    world.Seconds(1.0f);
    EXPECT_NEAR(t->GetTransform().LocalScale().x, 1.1f, 0.01f);

    // Turning the tile switches the highlight off.
    t->Return(State::Hide, true, false);
    EXPECT_FALSE(t->HasTutorialHighlight());
    world.Seconds(0.2f);
    EXPECT_NEAR(t->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(world.engine.GetScene().Find("highlight"), nullptr) << "the highlight is destroyed";
    // A pulse still running would be well away from 1 again at some point in this second, as it
    // reached 1.1 after one second above.
    world.Seconds(1.0f);
    EXPECT_NEAR(t->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "the pulse is over";
}

} // namespace
} // namespace ps
