/*
 * Checks that the base under the board takes its size from the grid of tiles on it, and glides to
 * a new size when that grid changes. Each test builds its own small world with a board manager and
 * a base of two parts, writes a grid into the manager, steps the world, and compares the parts' x
 * and z scales with what Footprint gives for that grid and each part's margin.
 */
#include "app/scene/BoardBase.h"
#include "match/BoardManager.h"
#include "platform/core/SceneObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

struct Tray {
    test::TestWorld world;
    BoardManager* board = nullptr;
    BoardBase* base = nullptr;
    SceneObject* rim = nullptr;
    SceneObject* inlay = nullptr;

    Tray() {
        board = world.Object("BoardManager")->AddComponent<BoardManager>();
        SceneObject* o = world.Object("BoardBase");
        rim = world.Object("Rim", o);
        inlay = world.Object("Inlay", o);
        rim->GetTransform().SetLocalScale({1, 0.3f, 1});
        base = o->AddComponent<BoardBase>();
        base->parts = {{rim, 0.3f}, {inlay, 0.1f}};
        base->pitch = {1.2f, 1.2f};
        // Pitch less space leaves a tile of 1, which keeps the sums below easy: n tiles measure n
        // * 1.2 - 0.2.
        base->spaceTiles = {0.2f, 0.2f};
        base->shownGrid = {4, 3};
    }
    Vec2 Size(SceneObject* part) const {
        const Vec3 s = part->GetTransform().LocalScale();
        return {s.x, s.z};
    }
};

TEST(BoardBase, TheFootprintIsTheGridsTilesAndTheMarginRoundThem) {
    Tray t;
    // Four tiles of 1 with three gaps of 0.2 across, three tiles and two gaps deep.
    EXPECT_FLOAT_EQ(t.base->Footprint({4, 3}, 0).x, 4.6f);
    EXPECT_FLOAT_EQ(t.base->Footprint({4, 3}, 0).y, 3.4f);
    EXPECT_FLOAT_EQ(t.base->Footprint({4, 3}, 0.5f).x, 5.6f);
    // The gap must not be taken off when there are no tiles: 0 * 1.2 - 0.2 + 2 * 0.5 would give
    // 0.8.
    EXPECT_EQ(t.base->Footprint({0, 0}, 0.5f), Vec2(1, 1)) << "no grid: the margins alone";
}

TEST(BoardBase, StartsOnTheFirstGridThenGrowsAndShrinksWithEachRoundsGrid) {
    Tray t;
    t.world.Step();
    // Before any round: the grid it was given, at once, each part with its own margin.
    EXPECT_EQ(t.Size(t.rim), t.base->Footprint({4, 3}, 0.3f));
    EXPECT_EQ(t.Size(t.inlay), t.base->Footprint({4, 3}, 0.1f));
    EXPECT_FLOAT_EQ(t.rim->GetTransform().LocalScale().y, 0.3f) << "the height is the part's own";

    t.board->currentSizeBoard = {5, 6};
    t.world.Step();
    // After a single step the width lies strictly between 5.2 (4.6 + 2 * 0.3) and 6.4 (5.8 + 2 *
    // 0.3).
    const Vec2 growing = t.Size(t.rim);
    EXPECT_GT(growing.x, t.base->Footprint({4, 3}, 0.3f).x) << "it moves towards the new grid...";
    EXPECT_LT(growing.x, t.base->Footprint({5, 6}, 0.3f).x) << "...without jumping";
    t.world.Seconds(1.5f);
    EXPECT_NEAR(t.Size(t.rim).x, t.base->Footprint({5, 6}, 0.3f).x, 1e-3f);
    EXPECT_NEAR(t.Size(t.rim).y, t.base->Footprint({5, 6}, 0.3f).y, 1e-3f);

    t.board->currentSizeBoard = {3, 2}; // a smaller round (the tutorial's) shrinks it back
    t.world.Seconds(1.5f);
    EXPECT_NEAR(t.Size(t.inlay).x, t.base->Footprint({3, 2}, 0.1f).x, 1e-3f);
    EXPECT_NEAR(t.Size(t.inlay).y, t.base->Footprint({3, 2}, 0.1f).y, 1e-3f);
}

} // namespace
} // namespace ps
