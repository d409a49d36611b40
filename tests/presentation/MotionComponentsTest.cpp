/*
 * Checks the small scene components that follow, turn, shake and clone objects, plus random
 * sampling of points on a mesh. The frame-driven tests set a component's public fields, step a
 * headless world at 60 frames a second and compare the resulting transforms. The first step
 * matters for following, because the offset to the target is taken then, so the target may only be
 * moved afterwards. The repeater and the mesh sampling are called directly and need no frame.
 */
#include "presentation/FollowSceneObject.h"
#include "presentation/KeepDirection.h"
#include "presentation/MeshOperation.h"
#include "presentation/RotationScript.h"
#include "presentation/SceneObjectRepeater.h"
#include "presentation/ShakeCamera.h"
#include "presentation/UIWorldToCam.h"

#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ps {
namespace {

using test::TestWorld;

// Compares each axis on its own, so a failure names the coordinate that is off.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// Same orientation (q and -q turn alike).
void ExpectSameRotation(const Quat& actual, const Quat& expected) {
    // For unit quaternions the dot is the cosine of half the angle between them, so this tolerance
    // accepts a difference of up to about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f)
        << "angles " << math::EulerAngles(actual).x << " " << math::EulerAngles(actual).y << " "
        << math::EulerAngles(actual).z;
}

// A follower at the origin with its target at (1, 0, 0), following on all three axes. Members are
// initialised in declaration order, so the world has to stay first: the objects are created from
// it.
struct FollowWorld {
    TestWorld world;
    SceneObject* target = world.Object("Target");
    SceneObject* self = world.Object("Follower");
    FollowSceneObject* follow = self->AddComponent<FollowSceneObject>();

    FollowWorld() {
        target->GetTransform().SetPosition({1, 0, 0});
        follow->Target = target;
        follow->X = follow->Y = follow->Z = true;
    }
};

TEST(FollowSceneObjectTest, LimitXScalesTheGoalTwiceInTheWorldAndOnceLocally) {
    for (bool local : {false, true}) {
        FollowWorld w;
        w.follow->Follow_Local = local;
        w.follow->LimitX = true;
        w.world.Step(); // following starts: offset (1, 0, 0)
        ExpectNear(w.follow->Offset(), {1, 0, 0});
        w.target->GetTransform().SetPosition({11, 3, 0});
        w.world.Step();
        ExpectNear(w.self->GetTransform().Position(), {local ? 6.0f : 3.6f, 3, 0});
    }
}

// With an offset of (1, 0, 0), target x 4 puts the follower at 3 and target x -2 puts it at -3.
// The one-way axis accepts the rise to 5 and then refuses the goal of 1.
TEST(FollowSceneObjectTest, AxesThatAreOffOrOneWayHoldTheirCoordinate) {
    FollowWorld w;
    w.follow->Z = false;
    w.follow->OneWay_Y = true;
    w.world.Step();
    w.target->GetTransform().SetPosition({4, 5, 9});
    w.world.Step();
    ExpectNear(w.self->GetTransform().Position(), {3, 5, 0}); // z is not followed
    w.target->GetTransform().SetPosition({-2, 1, 9});
    w.world.Step();
    ExpectNear(w.self->GetTransform().Position(), {-3, 5, 0}); // x goes back, y never moves down
}

TEST(FollowSceneObjectTest, SmoothMoveApproachesAtTheCappedSpeedWithoutOvershooting) {
    FollowWorld w;
    w.follow->SmoothMove = true;
    w.follow->SmoothFollowMaxSpeed = 6; // 0.1 a frame
    w.world.Step();
    w.target->GetTransform().SetPosition({1, 0, 2}); // the goal is 2 away along z
    w.world.Step();
    ExpectNear(w.self->GetTransform().Position(), {0, 0, 0.1f});
    // 19 frames of 0.1 have passed since the target moved, which gives 1.9.
    w.world.Step(18);
    ExpectNear(w.self->GetTransform().Position(), {0, 0, 1.9f});
    // Five more frames at full speed would reach 2.4, so stopping at 2 shows that the last move is
    // cut to the distance left.
    w.world.Step(5);
    ExpectNear(w.self->GetTransform().Position(), {0, 0, 2});
}

TEST(FollowSceneObjectTest, StopSetTargetAndRotation) {
    FollowWorld w;
    w.follow->FollowRotation = true;
    w.world.Step();
    w.target->GetTransform().SetEulerAngles({0, 90, 0});
    w.world.Step();
    ExpectSameRotation(w.self->GetTransform().Rotation(), math::Euler(0, 90, 0));

    w.follow->StopFollow();
    w.target->GetTransform().SetPosition({5, 5, 5});
    w.world.Step();
    // Still at the origin, although the target turned by 90 degrees while it was followed: its
    // rotation is copied, but the offset is not swung around it.
    ExpectNear(w.self->GetTransform().Position(), {0, 0, 0});

    // A new target: the offset is taken again and following is back on.
    SceneObject* other = w.world.Object("Other");
    other->GetTransform().SetPosition({0, 2, 0});
    // The offset is measured inside this call, from where both objects stand now, so it can be
    // read without a step. The follower is at the origin, which gives (0, 2, 0), and the target's
    // next place (1, 3, 1) less that is (1, 1, 1).
    w.follow->SetTarget(other);
    EXPECT_TRUE(w.follow->Follow);
    ExpectNear(w.follow->Offset(), {0, 2, 0});
    other->GetTransform().SetPosition({1, 3, 1});
    w.world.Step();
    ExpectNear(w.self->GetTransform().Position(), {1, 1, 1});

    // Without a target nothing moves.
    w.follow->SetTarget(nullptr);
    w.self->GetTransform().SetPosition({7, 7, 7});
    w.world.Step();
    ExpectNear(w.self->GetTransform().Position(), {7, 7, 7});
}

// The parent turns by a tween of 30 frames and the child is compared after each of 40, so both the
// motion and the rest after it are covered. A correction made before the tween moved the parent
// would show here as a frame of lag.
TEST(KeepDirectionTest, HoldsItsWorldRotationWhileItsParentTurns) {
    TestWorld world;
    SceneObject* parent = world.Object("Unit");
    SceneObject* bar = world.Object("LifeBar", parent);
    bar->GetTransform().SetEulerAngles({20, 0, 0});
    bar->AddComponent<KeepDirection>();
    world.Step();
    const Quat kept = bar->GetTransform().Rotation();
    Tweens::Rotate(parent->GetTransform(), Vec3(0, 170, 30), 0.5f);
    for (int i = 0; i < 40; ++i) {
        world.Step();
        ExpectSameRotation(bar->GetTransform().Rotation(), kept);
    }
    // Guards against a test that passes because nothing moved: a dot below 0.5 with the identity
    // means a turn of more than 120 degrees.
    EXPECT_LT(std::abs(glm::dot(parent->GetTransform().Rotation(), Quat(1, 0, 0, 0))), 0.5f); // it did turn
}

TEST(RotationScriptTest, SpinsAboutItsOwnAxesAtItsSpeed) {
    TestWorld world;
    SceneObject* model = world.Object("Reward");
    model->GetTransform().SetEulerAngles({30, 0, 0}); // tilted: its own vertical is not the world's
    auto* spin = model->AddComponent<RotationScript>();
    spin->rotationSpeed = {0, 50, 0};
    world.Step(60);
    // 60 frames are one second, so the turn is 50 degrees. Multiplying it on the right applies it
    // about the model's own tilted axis; the opposite order would turn it about the world's
    // vertical.
    ExpectSameRotation(model->GetTransform().Rotation(), math::Euler(30, 0, 0) * math::Euler(0, 50, 0));
}

// The parent is turned by 40 degrees so that local and world angles differ: a tween to local
// angles would end at another world rotation and fail.
TEST(RotationScriptTest, PingPongTurnsOnceToItsWorldAnglesAndStops) {
    TestWorld world;
    SceneObject* parent = world.Object("Stand");
    parent->GetTransform().SetEulerAngles({0, 40, 0});
    SceneObject* model = world.Object("Reward", parent);
    auto* spin = model->AddComponent<RotationScript>();
    spin->pingPong = true;
    spin->pingPongRotation = {0, 0, 60};
    spin->pingPongTime = 0.5f;
    spin->PingPongEase = Ease::Linear;
    spin->rotationSpeed = {0, 500, 0}; // not used while pingPong is on
    // 10 of the tween's 30 frames, so the model must have left its starting rotation without
    // having reached the end.
    world.Step(10);
    const Quat midway = model->GetTransform().Rotation();
    EXPECT_LT(std::abs(glm::dot(midway, math::Euler(0, 0, 60))), 0.9999f);
    EXPECT_LT(std::abs(glm::dot(midway, math::Euler(0, 40, 0))), 0.9999f);
    // 46 frames in all, well past the tween's end.
    world.Step(36);
    ExpectSameRotation(model->GetTransform().Rotation(), math::Euler(0, 0, 60));
    world.Step(60); // no repeat, no spin
    ExpectSameRotation(model->GetTransform().Rotation(), math::Euler(0, 0, 60));
}

// Only the forward directions are compared, so a roll about the line of sight would go unnoticed.
TEST(UIWorldToCamTest, FacesTheWayTheMainCameraLooksOrTheOppositeWay) {
    TestWorld world;
    SceneObject* cameraObject = world.Object("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform().SetEulerAngles({35, 20, 0});
    SceneObject* label = world.Object("Name");
    SceneObject* back = world.Object("Back");
    label->AddComponent<UIWorldToCam>();
    back->AddComponent<UIWorldToCam>()->inverse = true;
    world.Step();
    const Vec3 forward = cameraObject->GetTransform().Forward();
    ExpectNear(label->GetTransform().Forward(), forward);
    ExpectNear(back->GetTransform().Forward(), -forward);

    // Turning the camera after the first frame shows that the label keeps tracking it instead of
    // aligning once.
    cameraObject->GetTransform().SetEulerAngles({10, -60, 0});
    world.Step();
    ExpectNear(label->GetTransform().Forward(), cameraObject->GetTransform().Forward());
}

TEST(UIWorldToCamTest, WithoutACameraItWarnsAndStaysPut) {
    TestWorld world;
    SceneObject* label = world.Object("Name");
    label->GetTransform().SetEulerAngles({0, 30, 0});
    label->AddComponent<UIWorldToCam>();
    world.Step(3);
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"Name", "no main camera"}));
    ExpectSameRotation(label->GetTransform().Rotation(), math::Euler(0, 30, 0));
}

// The shake is a routine started on the component itself, and 0.25 s make 15 frames. The loop
// reads the position before each step, so its 14 readings all fall within the shake.
TEST(ShakeCameraTest, WandersInXYForItsDurationThenReturnsExactly) {
    TestWorld world;
    SceneObject* cam = world.Object("Camera");
    const Vec3 rest{1, 2, -10};
    cam->GetTransform().SetPosition(rest);
    auto* shake = cam->AddComponent<ShakeCamera>();
    const float magnitude = 0.2f;
    shake->StartRoutine(shake->Shake(0.25f, magnitude));

    Vec3 previous = rest;
    int moved = 0;
    for (int frame = 0; frame < 14; ++frame) {
        const Vec3 now = cam->GetTransform().Position();
        EXPECT_FLOAT_EQ(now.z, rest.z);
        // The magnitude bounds the move from one frame to the next, not the distance from the
        // resting place.
        EXPECT_LE(std::abs(now.x - previous.x), magnitude + 1e-5f);
        EXPECT_LE(std::abs(now.y - previous.y), magnitude + 1e-5f);
        moved += now != previous ? 1 : 0;
        previous = now;
        world.Step();
    }
    // Not all 14 readings have to differ from the one before, which leaves room for a first
    // reading taken before any movement.
    EXPECT_GE(moved, 10);
    world.Step(3); // 0.25 s are over
    // Compared without tolerance: the resting position has to be put back as it was, since undoing
    // the moves one by one could leave rounding errors.
    EXPECT_EQ(cam->GetTransform().Position(), rest);
}

// A template whose function creates one bare object in the scene it is given.
Prefab Crate() {
    return Prefab("Crate", [](Scene& scene) { return scene.CreateObject("Crate"); });
}

// Sorted so that a comparison does not depend on the order in which the children were made. Local
// positions leave out where the parent itself stands.
std::vector<std::tuple<float, float, float>> ChildPositions(const SceneObject& parent) {
    std::vector<std::tuple<float, float, float>> out;
    for (Transform* child : parent.GetTransform().Children()) {
        const Vec3 p = child->LocalPosition();
        out.emplace_back(p.x, p.y, p.z);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Each clone sits at its index times the distance, counted from zero. For a count of (2, 3, 1) the
// last index is (1, 2, 0), which lands at (2, 1, 0) with distances of (2, 0.5, 3).
TEST(SceneObjectRepeaterTest, ClonesTheTemplateIntoAGrid) {
    struct Case {
        Vec3 count;
        std::vector<std::tuple<float, float, float>> positions;
    };
    const Case cases[] = {
        // Two columns of three.
        {{2, 3, 1}, {{0, 0, 0}, {0, 0.5f, 0}, {0, 1, 0}, {2, 0, 0}, {2, 0.5f, 0}, {2, 1, 0}}},
        // A fraction counts as one more.
        {{2.5f, 1, 1}, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
        {{1, 1, 2}, {{0, 0, 0}, {0, 0, 3}}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        SceneObject* wall = world.Object("Wall");
        wall->GetTransform().SetPosition({10, 0, 0}); // copies are placed in the wall's own space
        auto* repeater = wall->AddComponent<SceneObjectRepeater>();
        repeater->Target = Crate();
        repeater->CloneCount = c.count;
        repeater->DistanceBetweenClones = {2, 0.5f, 3};
        repeater->CloneTarget();
        // Exact equality works here because halves and small whole numbers have no rounding error
        // as floats.
        EXPECT_EQ(ChildPositions(*wall), c.positions);
        EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
    }
}

// A fraction is rounded up only from 1 onwards: 0.5 is refused although 2.5 gives three. Infinity
// and NaN have cases of their own because neither is less than 1, so a minimum check written that
// way would let them through.
TEST(SceneObjectRepeaterTest, IsBoundByNameAndRefusesBadSettings) {
    struct Case {
        bool target;
        Vec3 count;
        const char* error;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {false, {1, 1, 1}, "Must Specify Target"},
        {true, {0.5f, 1, 1}, "Clone count must be at least 1 in X,Y,Z"},
        {true, {1, 0.5f, 1}, "Clone count must be at least 1 in X,Y,Z"},
        {true, {1, 1, 0}, "Clone count must be at least 1 in X,Y,Z"},
        {true, {inf, 1, 1}, "finite"},
        {true, {1, std::nanf(""), 1}, "finite"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        SceneObject* wall = world.Object("Wall");
        auto* repeater = wall->AddComponent<SceneObjectRepeater>();
        if (c.target) repeater->Target = Crate();
        repeater->CloneCount = c.count;
        // True means that the name was found and called, even though the call then refuses its
        // settings.
        EXPECT_TRUE(repeater->CallInvocable("CloneTarget"));
        EXPECT_TRUE(world.log.Has(LogLevel::Error, {c.error})) << c.error;
        // A refusal leaves no partial grid behind.
        EXPECT_EQ(wall->GetTransform().ChildCount(), 0) << c.error;
    }
}

// The renderer starts without a mesh; a test that needs one sets it.
struct MeshWorld {
    TestWorld world;
    SceneObject* object = world.Object("Ground");
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
};

TEST(MeshOperationTest, PointsOnTheStandardPlaneCoverItsWholeWorldSquare) {
    MeshWorld w;
    w.renderer->SetMesh(MeshFactory::Plane());
    Transform& t = w.object->GetTransform();
    t.SetPosition({20, 2, -4});
    t.SetEulerAngles({0, 90, 0});
    t.SetLocalScale({0.5f, 1, 0.5f}); // a 5 x 5 square around (20, 2, -4)
    std::set<int> quarters;
    // Started the wrong way round, so the first point replaces both bounds.
    Vec3 low(1e9f), high(-1e9f);
    for (int i = 0; i < 400; ++i) {
        const Vec3 p = MeshOperation::GetRandomPointInPlane(*w.renderer);
        EXPECT_NEAR(p.y, 2, 1e-4f);
        low = glm::min(low, p);
        high = glm::max(high, p);
        // Numbers the quarters 0 to 3 around the centre: 1 for the right half plus 2 for the far
        // half. Four different values mean that each quarter was hit.
        quarters.insert((p.x > 20 ? 1 : 0) + (p.z > -4 ? 2 : 0));
    }
    EXPECT_EQ(quarters.size(), 4u);
    EXPECT_GE(low.x, 17.5f - 1e-4f);
    EXPECT_LE(high.x, 22.5f + 1e-4f);
    EXPECT_GE(low.z, -6.5f - 1e-4f);
    EXPECT_LE(high.z, -1.5f + 1e-4f);
    // Each limit leaves a band of 0.5 along an edge, a tenth of the width. Evenly spread, 400
    // points would practically never all miss one.
    EXPECT_LT(low.x, 18.0f); // reaches out near every edge
    EXPECT_GT(high.x, 22.0f);
    EXPECT_LT(low.z, -6.0f);
    EXPECT_GT(high.z, -2.0f);
}

TEST(MeshOperationTest, AnyOtherFlatMeshIsSampledOverItsTriangles) {
    MeshWorld w;
    auto triangle = std::make_shared<Mesh>();
    // A right triangle with legs of 4, whose long side is the line x + z = 4.
    triangle->positions = {{0, 0, 0}, {0, 0, 4}, {4, 0, 0}};
    triangle->indices = {0, 1, 2};
    w.renderer->SetMesh(triangle);
    w.object->GetTransform().SetPosition({0, 1, 0});
    for (int i = 0; i < 300; ++i) {
        const Vec3 p = MeshOperation::GetRandomPointInPlane(*w.renderer);
        EXPECT_NEAR(p.y, 1, 1e-5f);
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_GE(p.z, -1e-5f);
        EXPECT_LE(p.x + p.z, 4 + 1e-4f); // inside the triangle, not the square around it
    }

    // Two triangles of very different sizes: points fall in each by its share of the area.
    auto pair = std::make_shared<Mesh>();
    // The areas are 0.5 and 40.5. The small triangle ends at x 1 and the large one starts at x 10,
    // so x < 5 tells them apart. Picking a triangle without regard to area would put about 1000 of
    // the 2000 points on the small one.
    pair->positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {10, 0, 0}, {10, 0, 9}, {19, 0, 0}};
    pair->indices = {0, 1, 2, 3, 4, 5};
    w.renderer->SetMesh(pair);
    int onSmall = 0;
    for (int i = 0; i < 2000; ++i)
        onSmall += MeshOperation::GetRandomPointInPlane(*w.renderer).x < 5 ? 1 : 0;
    EXPECT_LT(onSmall, 80); // 1 / 82 of the area: about 24 expected
    EXPECT_GT(onSmall, 0);
}

// The caller still gets a usable point, and the error names the object so that it can be found in
// the scene.
TEST(MeshOperationTest, WithoutAMeshItLogsAndReturnsTheObjectsPosition) {
    MeshWorld w;
    w.object->GetTransform().SetPosition({3, 4, 5});
    ExpectNear(MeshOperation::GetRandomPointInPlane(*w.renderer), {3, 4, 5});
    EXPECT_TRUE(w.world.log.Has(LogLevel::Error, {"Ground", "no mesh"}));
}

} // namespace
} // namespace ps
