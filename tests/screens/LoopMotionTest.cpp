/*
 * Runs the idle-motion components on one child object, frame by frame, and checks where it stands
 * at chosen moments of its cycle. MotionWorld supplies a moved and scaled parent, so local and
 * world readings of the same motion give different numbers. The there-and-back components share
 * one table and one timeline, while the delayed move and the rocking rotation have tests of their
 * own. Each component is configured straight after it is added and before the first step, so the
 * checks can count frames from there.
 */
#include "screens/LoopMove.h"
#include "screens/LoopRotate.h"
#include "screens/LoopScale.h"
#include "screens/TweenMove.h"
#include "screens/TweenScale.h"

#include "platform/core/SceneObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ps {
namespace {

using test::TestWorld;

// Compares axis by axis, so a failure names the axis that is off. The default tolerance absorbs
// rounding only; a check that depends on a drawn time passes a wider one.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& where, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

// Frames are 1/60 s, so times here are whole frames: 0.5 s is 30 of them.
struct MotionWorld {
    // Has to come first: members are built in declaration order and the next two initializers call
    // it.
    TestWorld world;
    SceneObject* parent = world.Object("Panel");
    SceneObject* object = world.Object("Badge", parent);

    MotionWorld() {
        world.UseLinearEase();
        // With the parent at x 100 and scale 2, local (1, 2, 3) is (102, 4, 6) in the world, the
        // start of the world case below.
        parent->GetTransform().SetPosition({100, 0, 0});
        parent->GetTransform().SetLocalScale(Vec3(2));
        object->GetTransform().SetLocalPosition({1, 2, 3});
    }
    Transform& T() { return object->GetTransform(); }
};

TEST(IdleMotionTest, MovesAndScalesGoThereAndBackForever) {
    // start and end are the two turning points, given in the same space or property that read
    // returns.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        std::function<Vec3(Transform&)> read;
        Vec3 start, end;
    };
    const Case cases[] = {
        {"TweenMove local",
         [](SceneObject& o) {
             auto* c = o.AddComponent<TweenMove>();
             c->direction = {0, 4, 0};
             c->timer = 0.5f;
             c->local = true;
         },
         [](Transform& t) { return t.LocalPosition(); },
         {1, 2, 3},
         {1, 6, 3}},
        // In the world the parent's scale does not stretch the move.
        {"TweenMove world",
         [](SceneObject& o) {
             auto* c = o.AddComponent<TweenMove>();
             // These 4 units are world distance, y 4 to 8. Taken as local they would be doubled by
             // the parent and end at 12.
             c->direction = {0, 4, 0};
             c->timer = 0.5f;
         },
         [](Transform& t) { return t.Position(); },
         {102, 4, 6},
         {102, 8, 6}},
        {"TweenScale",
         [](SceneObject& o) {
             auto* c = o.AddComponent<TweenScale>();
             c->scaleToAdd = {0.2f, 0.4f, 0};
             c->timer = 0.5f;
         },
         [](Transform& t) { return t.LocalScale(); },
         {1, 1, 1},
         {1.2f, 1.4f, 1}},
        {"LoopScale",
         [](SceneObject& o) {
             auto* c = o.AddComponent<LoopScale>();
             c->scaleAmountAdd = {0.1f, 0.1f, 0.1f};
             c->timeMove = 0.5f;
         },
         [](Transform& t) { return t.LocalScale(); },
         {1, 1, 1},
         {1.1f, 1.1f, 1.1f}},
    };
    for (const Case& c : cases) {
        MotionWorld w;
        c.add(*w.object);
        // One leg is 30 frames and a full trip 60. The readings fall at frames 15, 30, 60, 300 and
        // 315; the long run of 240 is four trips, enough for a small error per trip to add up.
        w.world.Step(15);
        ExpectNear(c.read(w.T()), (c.start + c.end) * 0.5f, std::string(c.name) + " halfway");
        w.world.Step(15);
        ExpectNear(c.read(w.T()), c.end, std::string(c.name) + " there");
        w.world.Step(30);
        ExpectNear(c.read(w.T()), c.start, std::string(c.name) + " back");
        w.world.Step(30 * 8);
        ExpectNear(c.read(w.T()), c.start, std::string(c.name) + " back after four more trips");
        w.world.Step(15);
        ExpectNear(c.read(w.T()), (c.start + c.end) * 0.5f, std::string(c.name) + " on its way again");
    }
}

TEST(IdleMotionTest, LoopMoveWaitsItsDrawnDelayThenLoopsOrRestarts) {
    for (bool loop : {true, false}) {
        MotionWorld w;
        auto* move = w.object->AddComponent<LoopMove>();
        move->local = true;
        move->move = {4, 0, 0};
        move->timeMove = 0.5f;
        move->delay = {0.5f, 1.0f};
        move->easeTween = Ease::Linear;
        move->loop = loop;
        w.world.Step();
        const float delay = move->StartDelay();
        EXPECT_GE(delay, 0.5f);
        EXPECT_LE(delay, 1.0f);
        // With the first frame this makes about 0.467 s, below the shortest delay of 0.5, so no
        // draw can have started moving yet.
        w.world.Seconds(0.45f);
        ExpectNear(w.T().LocalPosition(), {1, 2, 3}, "still waiting");
        // A quarter into the second leg: back and forth is three quarters of the way out, a
        // restart a quarter.
        w.world.Seconds(delay + 0.5f + 0.125f - 0.45f - 1.0f / 60);
        // The time run so far is taken off above, which leaves delay + 0.625 s in total. With a
        // move of 4 from x 1, three quarters gives 4 and one quarter gives 2.
        const Vec3 expected = loop ? Vec3(4, 2, 3) : Vec3(2, 2, 3);
        // A frame moves the object 4/30, about 0.13, so 0.3 forgives some two frames of rounding
        // and still separates 4 from 2.
        ExpectNear(w.T().LocalPosition(), expected, loop ? "yoyo" : "restart", 0.3f);
    }
    // The start delays of a row of them differ.
    MotionWorld w;
    // Negative means nothing read yet, which works because the delays here are drawn from 0 to 2.
    float first = -1;
    bool differ = false;
    for (int i = 0; i < 5; ++i) {
        auto* move = w.world.Object("Cloud")->AddComponent<LoopMove>();
        move->delay = {0, 2};
        w.world.Step();
        if (first < 0) first = move->StartDelay();
        differ = differ || move->StartDelay() != first;
    }
    EXPECT_TRUE(differ);
}

TEST(IdleMotionTest, LoopRotateRocksLocallyWithInOutQuadAndNeverMovesOtherwise) {
    MotionWorld still;
    still.T().SetLocalEulerAngles({0, 0, 10});
    // local stays at its default here, and the object must then keep its angle for all 90 frames.
    auto* off = still.object->AddComponent<LoopRotate>();
    off->rotate = {0, 0, 40};
    off->timeRotate = 0.5f;
    still.world.Step(90);
    EXPECT_NEAR(still.T().LocalEulerAngles().z, 10, 1e-3f);

    MotionWorld w;
    w.T().SetLocalEulerAngles({0, 0, 10});
    auto* rock = w.object->AddComponent<LoopRotate>();
    rock->local = true;
    rock->rotate = {0, 0, 40};
    rock->timeRotate = 0.5f;
    w.world.Step(8); // about a quarter of the way in time: InOutQuad is an eighth of the way in angle
    const float quarter = w.T().LocalEulerAngles().z;
    // 8 of 30 frames gives 2 * (8/30)^2, about 0.14, so the angle is near 15.7, inside 13.2 to 18.
    // A linear ease would be at about 20.7 and fail, so the world's linear setting must not reach
    // this component.
    EXPECT_GT(quarter, 10 + 40 * 0.08f);
    EXPECT_LT(quarter, 10 + 40 * 0.2f);
    // 8 + 22 completes the 30-frame leg; each further 30 ends at the opposite turning point.
    w.world.Step(22);
    EXPECT_NEAR(w.T().LocalEulerAngles().z, 50, 1e-2f);
    w.world.Step(30);
    EXPECT_NEAR(w.T().LocalEulerAngles().z, 10, 1e-2f);
    w.world.Step(30);
    EXPECT_NEAR(w.T().LocalEulerAngles().z, 50, 1e-2f);
}

} // namespace
} // namespace ps
